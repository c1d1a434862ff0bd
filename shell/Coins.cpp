/*
 * Balance changes read the store, compute in 64 bits, clamp to int and write back; Spend checks
 * the price and then goes through Add.
 */
#include "shell/Coins.h"

#include <algorithm>
#include <limits>

#include "engine/core/PrefsStore.h"

namespace shell {

namespace {

// Two ints' sum or product always fits in 64 bits.
int Saturated(long long wide) {
    return static_cast<int>(
        std::clamp<long long>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int Coins::Sum(int a, int b) { return Saturated(static_cast<long long>(a) + b); }

int Coins::Product(int amount, int factor) { return Saturated(static_cast<long long>(amount) * factor); }

int Coins::Balance() { return std::max(0, engine::PrefsStore::Get().GetInt(kKey)); }

int Coins::Add(int amount) {
    // A balance of 30 with -50 added sums to -20 and is stored as 0.
    const int balance = std::max(0, Sum(Balance(), amount));
    engine::PrefsStore::Get().SetInt(kKey, balance);
    return balance;
}

bool Coins::Spend(int price) {
    // Without the sign check a negative price would pass the balance test and add coins.
    if (price < 0 || Balance() < price) return false;
    Add(-price);
    return true;
}

}  // namespace shell
