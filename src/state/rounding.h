#pragma once

// Exact rounding of amounts kept in whole hundredths, so no binary product such as
// price * 0.05 is ever rounded.

namespace corvale {

// Halves go to the even neighbour: 16.5 -> 16, 53.5 -> 54. n / 100 for any integer n.
int roundHundredthsHalfEven(long long hundredths);

}  // namespace corvale
