#pragma once

#include <array>

namespace zv {

// The Marsaglia-Zaman universal generator: a reproducible stream of uniform numbers.
class Ranmar {
public:
    Ranmar() { seed(17985, 21338); }

    // Seeds outside 0..31328 and 0..30081 are replaced by a fixed pair.
    void seed(int ij, int kl);

    // The next number in [0, 1).
    float next();

private:
    std::array<float, 97> lags_{};
    float carry_ = 0;
    int long_lag_ = 0;
    int short_lag_ = 0;
};

// Scatters the stains on the floor.
inline Ranmar floor_rng;

} // namespace zv
