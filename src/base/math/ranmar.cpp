/*
 * Fills a table of 97 lagged fractions from two seeds, then makes each number from two table
 * entries and a running carry. The fractions are multiples of 2^-24, which a float holds exactly,
 * so equal seeds repeat the same stream.
 */
#include "base/math/ranmar.h"

namespace zv {

namespace {

constexpr int max_ij = 31328;
constexpr int max_kl = 30081;
constexpr int fallback_ij = 1231;
constexpr int fallback_kl = 7354;
constexpr int fraction_bits = 24;
constexpr float unit = 1.0f / (1 << fraction_bits);
constexpr float first_carry = 362436 * unit;
constexpr float carry_step = 7654321 * unit;
constexpr float carry_modulus = 16777213 * unit;
constexpr int long_lag = 97;
constexpr int short_lag = 33;

// With a and b in [0, modulus), the result stays there too.
float difference_modulo(float a, float b, float modulus) {
    return a < b ? a - b + modulus : a - b;
}

} // namespace

void Ranmar::seed(int ij, int kl) {
    if (ij < 0 || ij > max_ij || kl < 0 || kl > max_kl) {
        ij = fallback_ij;
        kl = fallback_kl;
    }
    // The seed limits keep i, j and k within 1 to 178. As 179 is prime, their product modulo 179
    // is never 0.
    int i = ij / 177 % 177 + 2;
    int j = ij % 177 + 2;
    int k = kl / 169 % 178 + 1;
    int l = kl % 169;
    for (float& lag : lags_) {
        int bits = 0;
        for (int bit = 0; bit < fraction_bits; ++bit) {
            const int m = i * j % 179 * k % 179;
            i = j;
            j = k;
            k = m;
            l = (53 * l + 1) % 169;
            bits = bits << 1 | (l * m % 64 >= 32);
        }
        lag = static_cast<float>(bits) * unit;
    }
    carry_ = first_carry;
    long_lag_ = long_lag - 1;
    short_lag_ = short_lag - 1;
}

float Ranmar::next() {
    const float lagged = difference_modulo(lags_[long_lag_], lags_[short_lag_], 1);
    lags_[long_lag_] = lagged;
    // Both indices step down and wrap from 0 to 96, so their distance around the table stays the
    // same.
    long_lag_ = (long_lag_ + long_lag - 1) % long_lag;
    short_lag_ = (short_lag_ + long_lag - 1) % long_lag;
    carry_ = difference_modulo(carry_, carry_step, carry_modulus);
    return difference_modulo(lagged, carry_, 1);
}

} // namespace zv
