#pragma once

#include <string>

namespace shell {

// Every change to the coin balance "cash" goes through here. Sums saturate at
// the int range instead of wrapping, so a full purse stays full, and the
// balance never goes below 0.
class Coins {
public:
    static constexpr const char* kKey = "cash";

    // a + b and amount * factor, held within the int range.
    static int Sum(int a, int b);
    static int Product(int amount, int factor);
    static int Doubled(int amount) { return Product(amount, 2); }
    // The stored balance; a negative stored value reads as 0.
    static int Balance();
    // Adds amount (negative takes away) and returns the new balance, kept
    // within 0 and the int maximum.
    static int Add(int amount);
    // Takes price away when the balance covers it; false, with nothing
    // changed, when it does not or the price is negative.
    static bool Spend(int price);
};

}  // namespace shell
