/*
 * Turns typed decimals into exact fractions, and fractions into correctly rounded doubles using
 * integer arithmetic alone until the last step.
 */
#include "conics/rational.h"

#include "frame/numbers.h"

#include <cmath>

namespace cg::conics {

std::optional<Rational> typedRational(std::string_view text) {
    const std::optional<TypedDecimal> n = typedDecimal(text);
    if (!n) return std::nullopt;
    // No digits stand for zero; returning here keeps an empty string from the integer constructor,
    // which throws on one.
    if (n->digits.empty()) return Rational(0);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10,
                  static_cast<unsigned long>(n->power >= 0 ? n->power : -n->power));
    const mpz_class digits(n->digits, 10);
    // Digits 25 with power -1 give 25/10, which canonicalize reduces to 5/2; GMP's rational
    // arithmetic expects reduced fractions.
    Rational value = n->power >= 0 ? Rational(digits * power) : Rational(digits, power);
    value.canonicalize();
    return n->negative ? Rational(-value) : value;
}

double toDouble(const Rational& v) {
    if (sgn(v) == 0) return 0;
    mpz_class n = abs(v.get_num()), d = v.get_den();
    // A quotient of 55 bits or more: the 53 kept, a rounding bit, and the rest sticky.
    const long shift = 55 - static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)) +
                       static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 2));
    if (shift > 0)
        n <<= static_cast<mp_bitcnt_t>(shift);
    else
        d <<= static_cast<mp_bitcnt_t>(-shift);
    mpz_class quotient, remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    const auto dropped = static_cast<mp_bitcnt_t>(mpz_sizeinbase(quotient.get_mpz_t(), 2) - 53);
    mpz_class kept = quotient >> dropped;
    const mpz_class rest = quotient - (kept << dropped);
    const mpz_class half = mpz_class(1) << (dropped - 1);
    // Exactly half is a true tie only if the division left no remainder; then an odd kept goes up
    // to the even neighbour.
    if (rest > half || (rest == half && (sgn(remainder) != 0 || mpz_odd_p(kept.get_mpz_t()))))
        ++kept;
    // Undoes the scaling: the quotient was 2^shift too large and lost its lowest dropped bits.
    const double magnitude =
        std::ldexp(kept.get_d(), static_cast<int>(static_cast<long>(dropped) - shift));
    return sgn(v) < 0 ? -magnitude : magnitude;
}

} // namespace cg::conics
