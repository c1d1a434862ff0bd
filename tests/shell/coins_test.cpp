/*
 * Pins the coin arithmetic and the balance rules of Coins. Sums, products and doubling are checked
 * as plain int functions, while adding and spending go through the "cash" value in PrefsStore.
 * Each balance case writes its own starting value first, so the cases do not depend on their
 * order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/PrefsStore.h"
#include "shell/Coins.h"
#include "tests/support/EngineFixture.h"

namespace {

using shell::Coins;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(CoinsTest, SumsAndProductsSaturateAtTheIntRange) {
    struct Case {
        int a;
        int b;
        int sum;
        int product;
    };
    // Kept at the nearest int limit, kMin * -1 gives kMax, because 2147483648 does not fit, while
    // kMax * -1 fits exactly as -kMax.
    for (const Case c : {Case{2, 3, 5, 6}, Case{kMax, 1, kMax, kMax}, Case{kMax, kMax, kMax, kMax},
                         Case{kMin, -1, kMin, kMax}, Case{kMin, kMin, kMin, kMax}, Case{kMax, -1, kMax - 1, -kMax},
                         Case{kMax, 2, kMax, kMax}, Case{kMin, 2, kMin + 2, kMin}, Case{-7, 3, -4, -21}}) {
        EXPECT_EQ(Coins::Sum(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(Coins::Product(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
    EXPECT_EQ(Coins::Doubled(kMax), kMax);
    // 1073741824 is the smallest positive value whose double overflows; one less gives 2147483646
    // exactly.
    EXPECT_EQ(Coins::Doubled(1073741824), kMax);
    EXPECT_EQ(Coins::Doubled(1073741823), 2147483646);
}

class CoinsBalanceTest : public testing_support::EngineFixture {
protected:
    engine::PrefsStore& prefs = engine::PrefsStore::Get();
};

TEST_F(CoinsBalanceTest, BalanceStaysWithinZeroAndTheIntMaximum) {
    struct Case {
        int stored;
        int amount;
        int after;
    };
    // A stored debt counts as 0 before the amount is added: -40 plus 100 gives 100, not 60.
    for (const Case c : {Case{100, 50, 150}, Case{2147483600, 100, kMax}, Case{kMax, kMax, kMax}, Case{100, -150, 0},
                         Case{-40, 100, 100}, Case{kMin, -1, 0}, Case{0, kMin, 0}}) {
        prefs.SetInt("cash", c.stored);
        EXPECT_EQ(Coins::Add(c.amount), c.after) << c.stored << " + " << c.amount;
        // The returned total must also be the one written back to the store.
        EXPECT_EQ(prefs.GetInt("cash"), c.after) << c.stored << " + " << c.amount;
    }
}

TEST_F(CoinsBalanceTest, SpendingNeedsTheWholePriceAndNeverAddsCoins) {
    struct Case {
        int stored;
        int price;
        bool spent;
        int after;
    };
    // A negative price is refused, since subtracting it would raise the balance. A price of 0
    // succeeds even from a stored -10, and the balance then reads 0.
    for (const Case c : {Case{500, 500, true, 0}, Case{500, 501, false, 500}, Case{500, -100, false, 500},
                         Case{kMax, kMax, true, 0}, Case{-10, 0, true, 0}, Case{0, kMin, false, 0}}) {
        prefs.SetInt("cash", c.stored);
        EXPECT_EQ(Coins::Spend(c.price), c.spent) << c.stored << " - " << c.price;
        EXPECT_EQ(Coins::Balance(), c.after) << c.stored << " - " << c.price;
    }
}

}  // namespace
