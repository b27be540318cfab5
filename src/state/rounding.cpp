/*
 * Rounds with integers only: a floor quotient, then a step up decided by the remainder.
 */
#include "state/rounding.h"

namespace corvale {

int roundHundredthsHalfEven(long long n)
{
    long long q = n / 100;
    long long r = n % 100;
    // Division truncates toward zero, so -150 gives -1 and -50, corrected here to -2 and 50.
    if (r < 0) {  // floor division
        r += 100;
        q -= 1;
    }
    if (r > 50 || (r == 50 && (q % 2 != 0))) q += 1;
    return static_cast<int>(q);
}

}  // namespace corvale
