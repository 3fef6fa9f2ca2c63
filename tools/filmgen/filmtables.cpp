/*
 * Generates every byte of the film data store in memory. Each film profile, contrast, saturation
 * and toning level becomes a lookup table of NODES³ nodes, written as three planes, blue, green
 * then red, into its numbered block. Each grain response becomes a 16 by 16 by 16 table of BGR
 * gain bytes in the grain area. Colour profiles un-render each channel through the reference
 * curve, re-render it through the stock's curve and then apply the stock's OKLCh signature;
 * black-and-white profiles render a weighted luminance through one grey curve. makeFilmData calls
 * all the makers in order and returns the store.
 */
#include "filmtables.h"

#include "colourmath.h"
#include "filmconstants.h"
#include "filmcurve.h"
#include "filmstocks.h"

#include <cmath>

namespace filmgen {

namespace {

constexpr int NODES = FILM_LUT_NODES;
// CHROMA_RAMP is the OKLab chroma at which the signature acts at half weight. The ramp c / (c +
// 0.02) is 0 for greys and nears 1 for saturated colours.
constexpr double CHROMA_RAMP = 0.02;
constexpr int BISECTION_ITERATIONS = 60;

// Node c stands for code 16 c; node 16 is white.
double nodeCode(int c)
{
    // Node 15 is code 240, and node 16 would be 256, so it is clamped to 255.
    return (16 * c > 255 ? 255 : 16 * c) / 255.0;
}

unsigned char quantise(double code)
{
    // Codes 0 to 1 round half up to 0 to 255, with anything outside clamped.
    const double v = std::floor(255 * code + 0.5);
    return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

double clamp01(double x)
{
    return x < 0 ? 0 : (x > 1 ? 1 : x);
}

// Calls write(i, j, k, codeRed, codeGreen, codeBlue, out) for every node and stores the
// blue, green and red outputs (codes 0..1) in their planes.
template <typename NodeFunction>
void fillTable(unsigned char *table, NodeFunction function)
{
    for (int k = 0; k < NODES; ++k)
        for (int j = 0; j < NODES; ++j)
            for (int i = 0; i < NODES; ++i) {
                // The outer index k is red, j green and i blue, so blue varies fastest in the node
                // index below.
                const Vec3 code = { { nodeCode(k), nodeCode(j), nodeCode(i) } }; // R G B
                const Vec3 out = function(code);
                const int node = i + NODES * j + NODES * NODES * k;
                // The blue plane comes first, then green at one FILM_LUT_PLANE offset and red at
                // two.
                table[node] = quantise(out[BLUE]);
                table[FILM_LUT_PLANE + node] = quantise(out[GREEN]);
                table[2 * FILM_LUT_PLANE + node] = quantise(out[RED]);
            }
}

Vec3 decode(const Vec3 &code)
{
    return { { srgbDecode(code[0]), srgbDecode(code[1]), srgbDecode(code[2]) } };
}

Vec3 encode(const Vec3 &linear)
{
    return { { srgbEncode(linear[0]), srgbEncode(linear[1]), srgbEncode(linear[2]) } };
}

// Chroma gain and hue-local changes in OKLCh; greys are left alone.
Vec3 applySignature(const FilmStock &stock, const Vec3 &linear)
{
    const Vec3 lab = oklabFromLinear(linear);
    const double chroma = std::hypot(lab[1], lab[2]);
    const double hue = hueDegrees(lab[1], lab[2]);
    // The ramp makes every hue term, and so the hue and lightness shifts, fade out towards grey.
    // The global chroma gain still applies, but zero chroma stays zero.
    const double ramp = chroma / (chroma + CHROMA_RAMP);
    double gain = stock.chroma;
    double dh = 0, dl = 0;
    for (int t = 0; t < stock.hueCount; ++t) {
        const HueTerm &term = stock.hues[t];
        // This wraps the hue difference into [-180, 180) degrees. Hue 10 against centre 350: 10 −
        // 350 + 180 = −160, which wraps to 200, and 200 − 180 gives a distance of 20.
        double m = std::fmod(hue - term.centre + 180, 360);
        if (m < 0)
            m += 360;
        const double d = (m - 180) / term.width;
        const double w = std::exp(-0.5 * d * d) * ramp;
        dh += w * term.hueShift;
        // The hue terms' gain factors multiply. At a term's centre with full ramp, its factor is
        // chromaGain; far from it, the factor nears 1.
        gain *= 1 + w * (term.chromaGain - 1);
        dl += w * term.lightnessShift;
    }
    // Lightness is clamped to 0 to 1, the shifted hue is rebuilt as a and b, and gamutMap brings
    // the result into the cube.
    const double l = clamp01(lab[0] + dl);
    const double c = chroma * gain;
    const double h = (hue + dh) * M_PI / 180;
    return gamutMap({ { l, c * std::cos(h), c * std::sin(h) } });
}

double greyCode(const FilmCurve &curve, double luminance)
{
    // A black-and-white luminance is turned into a print code by unrendering it with the reference
    // curve and rendering it through the stock's green channel.
    return srgbEncode(transmission(curve, GREEN, unrenderExposure(clamp01(luminance))));
}

// Profile 18's weight of a primary, solved so that the pure primary renders as `code`.
double solveWeight(const FilmCurve &curve, double code)
{
    // For a pure primary, the weighted luminance is just that primary's weight. Bisecting w over 0
    // to 1 therefore finds the weight whose grey code is `code`, taking greyCode to rise with w.
    double lo = 0, hi = 1;
    for (int i = 0; i < BISECTION_ITERATIONS; ++i) {
        const double w = (lo + hi) / 2;
        if (255 * greyCode(curve, w) < code)
            lo = w;
        else
            hi = w;
    }
    return (lo + hi) / 2;
}

void makeBlackAndWhiteTable(const FilmStock &stock, unsigned char *table)
{
    const FilmCurve curve = filmCurve(stock);
    double w[3] = { stock.weights[0], stock.weights[1], stock.weights[2] };
    // Solved weights give green the remainder, so the weights sum to 1 and white keeps luminance
    // 1.
    if (w[0] == 0 && w[1] == 0 && w[2] == 0) {
        w[RED] = solveWeight(curve, BW400CN_RED_CODE);
        w[BLUE] = solveWeight(curve, BW400CN_BLUE_CODE);
        w[GREEN] = 1 - w[RED] - w[BLUE];
    }
    fillTable(table, [&](const Vec3 &code) {
        const Vec3 lin = decode(code);
        const double g = greyCode(curve,
                                  w[RED] * lin[RED] + w[GREEN] * lin[GREEN] + w[BLUE] * lin[BLUE]);
        // Every channel gets the same code, so the output is neutral.
        return Vec3 { { g, g, g } };
    });
}

double sigmoid(double z)
{
    return 1 / (1 + std::exp(-z));
}

// Sigmoidal contrast about 0.5 in code space: beta > 0 more contrast, beta < 0 the inverse
// curve of -beta (less contrast). 0 and 1 stay in place.
double contrastCurve(double beta, double x)
{
    // For beta > 0 the sigmoid is rescaled so that 0 and 1 map to themselves. For beta < 0 the
    // logit undoes that rescaled sigmoid of |beta|, and the clamp of t keeps the log finite at the
    // ends.
    const double b = std::fabs(beta);
    const double low = sigmoid(-b / 2), high = sigmoid(b / 2);
    if (beta > 0)
        return (sigmoid(b * (x - 0.5)) - low) / (high - low);
    double t = low + x * (high - low);
    t = t < 1e-12 ? 1e-12 : (t > 1 - 1e-12 ? 1 - 1e-12 : t);
    return 0.5 + std::log(t / (1 - t)) / b;
}

// Where each contrast level puts code 64; levels 2 and 3 are the midpoints. The tables use
// the solved parameters rounded to four decimals, as published with the model.
constexpr double contrastTargets[FILM_CONTRAST_COUNT] = { 48, 56, 72, 80 };
// Level 1, β = 4.4062: (σ(4.4062 × (0.251 − 0.5)) − σ(−2.2031)) / (σ(2.2031) − σ(−2.2031)) =
// (0.2503 − 0.0995) / 0.801 ≈ 0.188, which is code 48 as targeted.
constexpr double contrastBetas[FILM_CONTRAST_COUNT] = { 4.4062, 2.9638, -3.0409, -4.6878 };
// This is the upper end of the bisection in solveContrastBeta.
constexpr double CONTRAST_BETA_MAX = 20;

struct SaturationLevel
{
    // s scales each channel's distance from the pivot. Because the pivot weights sum to 1, a
    // grey's pivot is its own code and greys stay in place.
    double s;
    double pivot[3]; // R G B, summing to 1
};

// Levels 1 and 2 raise saturation and levels 3 and 4 lower it. Level 1 on pure red gives a pivot
// of 0.2867, red 0.2867 + 1.6 × 0.7133 clamped to 1, and green and blue clamped to 0.
constexpr SaturationLevel saturationLevels[FILM_SATURATION_COUNT] = {
    { 1.600, { 0.2867, 0.4000, 0.3133 } },
    { 1.300, { 0.2867, 0.4000, 0.3133 } },
    { 0.800, { 0.3800, 0.4000, 0.2200 } },
    { 0.625, { 0.4734, 0.4000, 0.1266 } },
};

// What grey 128 becomes under each toning, as (B, G, R); special 1 is plain black and white.
constexpr double toningGrey128[FILM_SPECIAL_COUNT][3] = {
    { 128, 128, 128 }, { 150, 116, 86 }, // ferric sulfate: blue
    { 138, 126, 114 }, // gold: cool
    { 128, 116, 130 }, // selenium: plum, with deeper blacks
    { 72, 96, 132 }, // sepia terra
    { 38, 86, 146 }, // sepia gold
    { 42, 93, 126 }, // sepia
};
// Levels index the toning rows from 1, so level 4 is the fourth row, selenium.
constexpr int SELENIUM = 4;

double monochromeCode(const Vec3 &code)
{
    const Vec3 lin = decode(code);
    // Rec. 709 luminance weights are applied in linear light, and the result is re-encoded as a
    // code.
    return srgbEncode(0.2126 * lin[RED] + 0.7152 * lin[GREEN] + 0.0722 * lin[BLUE]);
}

double smoothstep(double e0, double e1, double x)
{
    // The ramp is 0 at or below e0 and 1 at or above e1, with a smooth cubic in between.
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

} // namespace

FilmCurve filmCurve(const FilmStock &stock)
{
    FilmCurve curve = {};
    // Slide and cross stocks divide gamma and dmax by SLIDE_KAPPA, and negatives divide the paper
    // gradient and dmax by PRINT_KAPPA. Black-and-white values are used as given.
    switch (stock.kind) {
    case StockKind::Slide:
    case StockKind::Cross:
        curve.form = CurveForm::Reversal;
        curve.gamma = stock.gradient / SLIDE_KAPPA;
        curve.dmax = stock.dmax / SLIDE_KAPPA;
        break;
    case StockKind::Negative:
        curve.form = CurveForm::NegativePrint;
        curve.gneg = stock.gradient;
        curve.gprint = stock.printGradient / PRINT_KAPPA;
        curve.dmax = stock.dmax / PRINT_KAPPA;
        break;
    case StockKind::BlackAndWhite:
        curve.form = CurveForm::NegativePrint;
        curve.gneg = stock.gradient;
        curve.gprint = stock.printGradient;
        curve.dmax = stock.dmax;
        break;
    }
    curve.sHi = stock.sHi;
    curve.sLo = stock.sLo;
    curve.sToe = stock.sToe;
    curve.uToe = stock.uToe;
    for (int c = 0; c < 3; ++c) {
        curve.gmul[c] = stock.gmul[c];
        curve.shift[c] = stock.shift[c];
    }
    // dmid is solved on green alone. Red and blue share it and differ only through their gmul and
    // shift.
    placeMidGrey(&curve, stock.mid, GREEN);
    return curve;
}

void makeProfileTable(int profile, unsigned char *table)
{
    const FilmStock &stock = filmStock(profile);
    // Black-and-white stocks build their table from one grey curve instead of three channel curves
    // and a signature.
    if (stock.kind == StockKind::BlackAndWhite) {
        makeBlackAndWhiteTable(stock, table);
        return;
    }
    const FilmCurve curve = filmCurve(stock);
    // Un-render with the reference, re-render with the film's own curve, per channel. Only 17
    // input values exist per channel: render each once.
    double rendered[NODES][3];
    for (int n = 0; n < NODES; ++n) {
        const double lin = srgbDecode(nodeCode(n));
        for (int c = 0; c < 3; ++c)
            rendered[n][c] = clamp01(transmission(curve, c, unrenderExposure(lin)));
    }
    for (int k = 0; k < NODES; ++k)
        for (int j = 0; j < NODES; ++j)
            for (int i = 0; i < NODES; ++i) {
                // Until this point each channel depended only on its own input. The signature is
                // where the three channels mix.
                const Vec3 y = { { rendered[k][RED], rendered[j][GREEN], rendered[i][BLUE] } };
                const Vec3 out = encode(applySignature(stock, y));
                const int node = i + NODES * j + NODES * NODES * k;
                table[node] = quantise(out[BLUE]);
                table[FILM_LUT_PLANE + node] = quantise(out[GREEN]);
                table[2 * FILM_LUT_PLANE + node] = quantise(out[RED]);
            }
}

double contrastBeta(int level)
{
    // Levels run from 1 to FILM_CONTRAST_COUNT and select the rounded betas.
    return contrastBetas[level - 1];
}

// Levels 1 and 2 get a positive beta and the others a negative one. The bisection searches |beta|
// in 0 to 20 for the curve that moves code 64 onto the level's target.
double solveContrastBeta(int level)
{
    const double target = contrastTargets[level - 1] / 255;
    const bool more = level <= 2;
    double lo = 0, hi = CONTRAST_BETA_MAX;
    for (int i = 0; i < BISECTION_ITERATIONS; ++i) {
        const double b = (lo + hi) / 2;
        const double v = contrastCurve(more ? b : -b, 64 / 255.0);
        // More contrast pushes 64 down, less contrast pulls it up, the more the larger b.
        if (more ? v > target : v < target)
            lo = b;
        else
            hi = b;
    }
    const double b = (lo + hi) / 2;
    return more ? b : -b;
}

void makeContrastTable(int level, unsigned char *table)
{
    const double beta = contrastBeta(level);
    // The contrast curve acts on each channel in code space. The result keeps the input's OKLab
    // hue direction, scaled to the curved colour's chroma, at the curved lightness. A grey input
    // has zero chroma, so the ratio is 0 and it stays grey.
    fillTable(table, [&](const Vec3 &code) {
        Vec3 curved;
        for (int c = 0; c < 3; ++c)
            curved[c] = contrastCurve(beta, code[c]);
        // Lightness and chroma of the curved colour, hue of the input.
        const Vec3 in = oklabFromLinear(decode(code));
        const Vec3 out = oklabFromLinear(decode(curved));
        const double chromaIn = std::hypot(in[1], in[2]);
        const double ratio = chromaIn > 0 ? std::hypot(out[1], out[2]) / chromaIn : 0;
        return encode(gamutMap({ { out[0], in[1] * ratio, in[2] * ratio } }));
    });
}

void makeSaturationTable(int level, unsigned char *table)
{
    const SaturationLevel &saturation = saturationLevels[level - 1];
    fillTable(table, [&](const Vec3 &code) {
        // The pivot is a weighted code in code space, not linear light.
        const double pivot = saturation.pivot[RED] * code[RED]
            + saturation.pivot[GREEN] * code[GREEN] + saturation.pivot[BLUE] * code[BLUE];
        Vec3 out;
        for (int c = 0; c < 3; ++c)
            out[c] = clamp01(pivot + saturation.s * (code[c] - pivot));
        return out;
    });
}

void makeSpecialTable(int level, unsigned char *table)
{
    const double *grey = toningGrey128[level - 1];
    // The exponents make g^e pass through each toned grey at code 128 while keeping 0 and 1 fixed.
    // With the table's red of 86 for ferric sulfate, e = ln(86/255) / ln(128/255), about 1.58.
    const double exponent[3] = {
        // R G B
        std::log(grey[2] / 255) / std::log(128 / 255.0),
        std::log(grey[1] / 255) / std::log(128 / 255.0),
        std::log(grey[0] / 255) / std::log(128 / 255.0),
    };
    fillTable(table, [&](const Vec3 &code) {
        const double g = monochromeCode(code);
        if (level == 1)
            return Vec3 { { g, g, g } };
        // Only selenium darkens further, by a factor of 1 − 0.25(1 − g)³. That is 0.969 at g = 0.5
        // and no change at white.
        const double deepen = level == SELENIUM ? 1 - 0.25 * (1 - g) * (1 - g) * (1 - g) : 1.0;
        Vec3 out;
        for (int c = 0; c < 3; ++c)
            out[c] = std::pow(g, exponent[c]) * deepen;
        return out;
    });
}

void makeGrainTable(int grain, unsigned char *table)
{
    const GrainStock &stock = grainStock(grain);
    // The grain table has 16 steps per channel, a code step of 1/15, and 3 bytes per cell. The
    // cell for (nr, ng, nb) starts at byte 3 × (256 nr + 16 ng + nb).
    for (int nr = 0; nr < 16; ++nr)
        for (int ng = 0; ng < 16; ++ng)
            for (int nb = 0; nb < 16; ++nb) {
                const Vec3 code = { { nr / 15.0, ng / 15.0, nb / 15.0 } };
                const double y = monochromeCode(code);
                unsigned char *cell = table + 3 * (nr * 256 + ng * 16 + nb);
                const int channelOfByte[3] = { BLUE, GREEN, RED };
                for (int byte = 0; byte < 3; ++byte) {
                    const int c = channelOfByte[byte];
                    // Mono grain follows luminance alone. Otherwise the tone blends the channel's
                    // own code with luminance by `own`.
                    const double x = stock.mono ? y : stock.own * code[c] + (1 - stock.own) * y;
                    // The bell uses a different width on each side of the peak.
                    const double w = x < stock.peak ? stock.widthLow : stock.widthHigh;
                    const double bell = std::exp(-0.5 * std::pow((x - stock.peak) / w, 2));
                    // The gain is GRAIN_FLOOR at black, where the smoothstep is 0. It reaches
                    // `top` at the peak once the tone is past `edge`, and the channel multiplier
                    // then scales it.
                    const double gain = (GRAIN_FLOOR
                                         + (stock.top - GRAIN_FLOOR) * bell
                                             * smoothstep(0, stock.edge, x))
                        * stock.channel[c];
                    double v = std::floor(gain + 0.5);
                    // After rounding, the gain is kept between GRAIN_FLOOR and 255, so a channel
                    // multiplier below 1 cannot push it under the floor.
                    v = v < GRAIN_FLOOR ? GRAIN_FLOOR : (v > 255 ? 255 : v);
                    cell[byte] = static_cast<unsigned char>(v);
                }
            }
}

std::vector<unsigned char> makeFilmData()
{
    // The vector starts zero-filled at FILM_STORE_BYTES, and each maker fills its own block.
    std::vector<unsigned char> bytes(FILM_STORE_BYTES);
    // Block b starts at b × FILM_LUT_BYTES, computed in size_t.
    auto block = [&](int b) { return bytes.data() + size_t(b) * FILM_LUT_BYTES; };
    for (int n = 1; n <= FILM_PROFILE_COUNT; ++n)
        makeProfileTable(n, block(FILM_PROFILE_FIRST_BLOCK + n - 1));
    for (int n = 1; n <= FILM_CONTRAST_COUNT; ++n)
        makeContrastTable(n, block(FILM_CONTRAST_FIRST_BLOCK + n - 1));
    for (int n = 1; n <= FILM_SATURATION_COUNT; ++n)
        makeSaturationTable(n, block(FILM_SATURATION_FIRST_BLOCK + n - 1));
    for (int n = 1; n <= FILM_SPECIAL_COUNT; ++n)
        makeSpecialTable(n, block(FILM_SPECIAL_FIRST_BLOCK + n - 1));
    // Grain numbers count from 1, and each grain table sits FILM_GRAIN_BYTES after the previous
    // one, from FILM_GRAIN_AREA_OFFSET.
    for (int n = 1; n <= FILM_GRAIN_COUNT; ++n)
        makeGrainTable(n, bytes.data() + FILM_GRAIN_AREA_OFFSET + size_t(n - 1) * FILM_GRAIN_BYTES);
    return bytes;
}

} // namespace filmgen
