/*
 * Tests the grain stage: the seeded pseudo-random generator, per-grain amplitude and zoom, cubic
 * and linear zoom taps, the overlay arithmetic and its gain-table lookup, whole noise fields, and
 * film_grain_overlay on a picture. Fields are built through noiseField, which passes grain number,
 * intensity and size to film_generate_noise. The overlay tests feed a field and a gain table to
 * film_overlay_noise. Noise samples are signed 16-bit values, three per pixel, and each colour
 * cell holds one gain byte per channel. Only the last test installs a store, and it clears the
 * store itself.
 */
#include "filmconstants.h"
#include "filmgrain.h"
#include "filmstore.h"
#include "syntheticstore.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Every sample starts at 0x7777, so a sample the generator skips stays visible. Returns an empty
// vector when generation fails, which callers check with empty().
std::vector<int16_t> noiseField(int width, int height, int number, int intensity, double size)
{
    std::vector<int16_t> field(size_t(width) * height * 3, 0x7777);
    if (film_generate_noise(field.data(), width, height, number, intensity, size) != 0)
        field.clear();
    return field;
}

// A gain table holding the same three gains in each of the FILM_GRAIN_CELLS cells, stored blue,
// green, red per cell.
std::vector<unsigned char> constantGains(int blue, int green, int red)
{
    std::vector<unsigned char> table(FILM_GRAIN_BYTES);
    for (int cell = 0; cell < FILM_GRAIN_CELLS; ++cell) {
        table[3 * cell] = static_cast<unsigned char>(blue);
        table[3 * cell + 1] = static_cast<unsigned char>(green);
        table[3 * cell + 2] = static_cast<unsigned char>(red);
    }
    return table;
}

} // namespace

class tst_FilmGrain : public QObject
{
    Q_OBJECT

private slots:
    void randomSequenceIsTheStandardExample();
    void amplitudeAndZoom_data();
    void amplitudeAndZoom();
    void cubicWeights_data();
    void cubicWeights();
    void zoomTaps_data();
    void zoomTaps();
    void overlayArithmetic_data();
    void overlayArithmetic();
    void overlayReadsTheCellOfThePixelsOwnColour();
    void smallPictureGetsOnePartialPoolCopy();
    void firstSamplesMatchAReferenceDraw_data();
    void firstSamplesMatchAReferenceDraw();
    void monoGrainsShareOneNoiseValue();
    void sameSettingsGiveTheSameNoise();
    void zoomKeepsAConstantField_data();
    void zoomKeepsAConstantField();
    void zoomOfTinyPicturesCropsAtLeastOneSample_data();
    void zoomOfTinyPicturesCropsAtLeastOneSample();
    void intensityZeroLeavesThePicture();
};

// Pins the exact sequence for seed 1; every expected value is below 32768.
void tst_FilmGrain::randomSequenceIsTheStandardExample()
{
    FilmRandom random;
    film_random_seed(&random, 1);
    const int expected[] = { 16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086 };
    for (int value : expected)
        QCOMPARE(film_random_next(&random), value);
}

void tst_FilmGrain::amplitudeAndZoom_data()
{
    QTest::addColumn<int>("grain");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("zoom");
    // At intensity 100 and size 1, grain 1 gives amplitude 4.95. Size 8 raises the amplitude to
    // 7.722 and the zoom from 1.25 to 1.95.
    QTest::newRow("grain 1, size 1") << 1 << 100 << 1.0 << 4.95 << 1.25;
    QTest::newRow("grain 1, size 8") << 1 << 100 << 8.0 << 7.722 << 1.95;
    QTest::newRow("grain 3 is not zoomed at size 1") << 3 << 100 << 1.0 << 5.5125 << 1.0;
    QTest::newRow("grain 21, intensity 200") << 21 << 200 << 1.0 << 45.3744 << 1.25;
    QTest::newRow("grain 12, size 8 zooms cubically") << 12 << 100 << 8.0 << 15.84768 << 3.21;
    // Grain 24, past grain 23, still yields settings: amplitude 0 and zoom 1.1.
    QTest::newRow("number above 23 is silent") << 24 << 100 << 1.0 << 0.0 << 1.1;
}

void tst_FilmGrain::amplitudeAndZoom()
{
    QFETCH(int, grain);
    QFETCH(int, intensity);
    QFETCH(double, size);
    QFETCH(double, amplitude);
    QFETCH(double, zoom);
    const FilmGrainSettings settings = film_grain_settings(grain);
    QVERIFY(std::fabs(film_grain_amplitude(settings, intensity, size) - amplitude) < 1e-3);
    QVERIFY(std::fabs(film_grain_zoom_factor(settings, size) - zoom) < 1e-9);
}

void tst_FilmGrain::cubicWeights_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QVector<int>>("weights");
    // Weights are in 1024ths, but each row sums to 1022 (170 + 682 + 170; 72 + 626 + 322 + 2; 21 +
    // 490 + 490 + 21). A cubic pass therefore scales a constant by 1022/1024.
    QTest::newRow("0") << 0.0 << QVector<int> { 170, 682, 170, 0 };
    QTest::newRow("0.25") << 0.25 << QVector<int> { 72, 626, 322, 2 };
    QTest::newRow("0.5") << 0.5 << QVector<int> { 21, 490, 490, 21 };
}

void tst_FilmGrain::cubicWeights()
{
    QFETCH(double, fraction);
    QFETCH(QVector<int>, weights);
    int w[4];
    film_cubic_weights(fraction, w);
    QCOMPARE((QVector<int> { w[0], w[1], w[2], w[3] }), weights);
}

void tst_FilmGrain::zoomTaps_data()
{
    QTest::addColumn<int>("inputLength");
    QTest::addColumn<int>("outputLength");
    QTest::addColumn<int>("cubic");
    QTest::addColumn<int>("position");
    QTest::addColumn<QVector<int>>("taps");
    QTest::addColumn<QVector<int>>("weights");
    // Linear, 5 -> 8: t = (d + 0.5) x 5 / 8 - 0.5.
    QTest::newRow("linear, left border (t < 0)")
        << 5 << 8 << 0 << 0 << QVector<int> { 0, 1 } << QVector<int> { 1024, 0 };
    // d = 0 gives t = -0.1875, so all weight goes to tap 0. d = 3 gives t = 3.5 x 0.625 - 0.5 =
    // 1.6875: taps 1 and 2, upper weight 0.6875 x 1024 = 704, lower weight 320.
    QTest::newRow("linear, inside (t = 1.6875)")
        << 5 << 8 << 0 << 3 << QVector<int> { 1, 2 } << QVector<int> { 320, 704 };
    // d = 7 gives t = 4.1875: taps 4 and 5, with 5 clamped to the last index 4. Weights are 1024 x
    // 0.8125 = 832 and 192.
    QTest::newRow("linear, right border clamps the upper tap")
        << 5 << 8 << 0 << 7 << QVector<int> { 4, 4 } << QVector<int> { 832, 192 };
    // Cubic, 4 -> 8: t = (d + 0.5) / 2 - 0.5.
    QTest::newRow("cubic, left border (t < 0 becomes 0)")
        << 4 << 8 << 1 << 0 << QVector<int> { 0, 0, 1, 2 } << QVector<int> { 170, 682, 170, 0 };
    // d = 0 gives t = -0.25, raised to 0: taps -1 to 2 clamp to 0, 0, 1, 2 with the fraction-0
    // weights. d = 7 gives t = 3.25: taps 2 to 5 clamp to 2, 3, 3, 3 with the fraction-0.25
    // weights.
    QTest::newRow("cubic, right border clamps two taps")
        << 4 << 8 << 1 << 7 << QVector<int> { 2, 3, 3, 3 } << QVector<int> { 72, 626, 322, 2 };
}

void tst_FilmGrain::zoomTaps()
{
    QFETCH(int, inputLength);
    QFETCH(int, outputLength);
    QFETCH(int, cubic);
    QFETCH(int, position);
    QFETCH(QVector<int>, taps);
    QFETCH(QVector<int>, weights);
    // Taps are computed for every output position at once; the test checks one of them.
    std::vector<FilmZoomTap> all(outputLength);
    film_zoom_taps(inputLength, outputLength, cubic, all.data());
    const FilmZoomTap &tap = all[position];
    for (int k = 0; k < taps.size(); ++k) {
        QCOMPARE(tap.tap[k], taps[k]);
        QCOMPARE(tap.weight[k], weights[k]);
    }
    // Slots beyond the listed taps must carry zero weight, since a linear tap uses two of the
    // four.
    for (int k = taps.size(); k < 4; ++k)
        QCOMPARE(tap.weight[k], 0);
}

void tst_FilmGrain::overlayArithmetic_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("expected");
    // Each row follows value + (noise x gain >> 8) with an arithmetic shift, clamped to a byte.
    // For example, 100 x 128 >> 8 = 50; -3 x 255 = -765 >> 8 = -3; -1 x 1 >> 8 = -1; 1 x 255 >> 8
    // = 0.
    QTest::newRow("half gain") << 100 << 100 << 128 << 150;
    QTest::newRow("negative noise rounds down") << 100 << -3 << 255 << 97;
    QTest::newRow("shift is arithmetic") << 100 << -1 << 1 << 99;
    QTest::newRow("small positive vanishes") << 100 << 1 << 255 << 100;
    QTest::newRow("clamps at 255") << 250 << 100 << 255 << 255;
    QTest::newRow("clamps at 0") << 3 << -100 << 255 << 0;
}

void tst_FilmGrain::overlayArithmetic()
{
    QFETCH(int, value);
    QFETCH(int, noise);
    QFETCH(int, gain);
    QFETCH(int, expected);
    const std::vector<unsigned char> gains = constantGains(gain, gain, gain);
    const int16_t field[3] = { int16_t(noise), int16_t(noise), int16_t(noise) };
    unsigned char pixel[3] = { (unsigned char)value, (unsigned char)value, (unsigned char)value };
    // One pixel with stride 3; all channels share one gain and one noise value, so all three must
    // agree.
    film_overlay_noise(pixel, 1, 1, 3, field, gains.data());
    QCOMPARE(int(pixel[0]), expected);
    QCOMPARE(int(pixel[1]), expected);
    QCOMPARE(int(pixel[2]), expected);
}

void tst_FilmGrain::overlayReadsTheCellOfThePixelsOwnColour()
{
    // Only cell (R >> 4, G >> 4, B >> 4) = (10, 7, 3) has gains, different per channel.
    std::vector<unsigned char> gains(FILM_GRAIN_BYTES, 0);
    // Cell index (R >> 4) x 256 + (G >> 4) x 16 + (B >> 4) = 2560 + 112 + 3. Its three bytes hold
    // the blue, green and red gains.
    const int cell = 10 * 256 + 7 * 16 + 3;
    gains[3 * cell] = 64;
    gains[3 * cell + 1] = 128;
    gains[3 * cell + 2] = 255;
    const int16_t field[6] = { 40, 40, 40, 40, 40, 40 };
    // Pixel 0 is in that cell (B 0x35, G 0x72, R 0xA1); pixel 1 only differs in blue's cell.
    unsigned char pixels[6] = { 0x35, 0x72, 0xA1, 0x45, 0x72, 0xA1 };
    film_overlay_noise(pixels, 2, 1, 6, field, gains.data());
    // 40 x 64 >> 8 = 10, 40 x 128 >> 8 = 20, 40 x 255 >> 8 = 39.
    QCOMPARE(int(pixels[0]), 0x35 + 10);
    QCOMPARE(int(pixels[1]), 0x72 + 20);
    QCOMPARE(int(pixels[2]), 0xA1 + 39);
    // Blue 0x45 puts pixel 1 in cell (10, 7, 4), whose gains are 0, so it is unchanged.
    QCOMPARE(int(pixels[3]), 0x45);
    QCOMPARE(int(pixels[4]), 0x72);
    QCOMPARE(int(pixels[5]), 0xA1);
}

void tst_FilmGrain::smallPictureGetsOnePartialPoolCopy()
{
    // Grain 3 at size 1.0 is not zoomed, so a field shows the tiled pool itself: a picture of
    // exactly one pool starts every larger one.
    const std::vector<int16_t> pool = noiseField(300, 200, 3, 100, 1.0);
    const std::vector<int16_t> small = noiseField(70, 50, 3, 100, 1.0);
    const std::vector<int16_t> large = noiseField(600, 400, 3, 100, 1.0);
    QVERIFY(!pool.empty() && !small.empty() && !large.empty());
    QVERIFY(std::equal(small.begin(), small.end(), pool.begin()));
    QVERIFY(std::equal(pool.begin(), pool.end(), large.begin()));
    // The second copy starts 15000..44999 samples on, so the pool's start repeats there.
    const size_t poolValues = pool.size();
    bool repeatFound = false;
    // Each step is one sample of three values; the search looks for the pool's first 100 samples.
    for (size_t step = 15000; step < 45000 && !repeatFound; ++step)
        repeatFound = std::equal(pool.begin(), pool.begin() + 300, large.begin() + 3 * step);
    QVERIFY(repeatFound);
    // The field does not simply restart the pool right after its first 60000 samples.
    QVERIFY(!std::equal(pool.begin(), pool.end(), large.begin() + poolValues));
}

void tst_FilmGrain::firstSamplesMatchAReferenceDraw_data()
{
    QTest::addColumn<int>("intensity");
    QTest::addColumn<QVector<int>>("samples");
    // Drawn by an independent implementation of the generator, the polar method and the
    // rounding trunc(u x A + 0.5), for grain 3 (colour, never zoomed at size 1.0). Channel 0
    // takes the third draw of a sample, channel 2 the first.
    QTest::newRow("intensity 100")
        << 100 << QVector<int> { -4, -7, 1, -1, 13, -5, 2, 0, -5, 20, 4, 3 };
    // Doubling the intensity roughly doubles each sample, with rounding turning -7 into -15 and 1
    // into 2.
    QTest::newRow("intensity 200")
        << 200 << QVector<int> { -8, -15, 2, -3, 25, -11, 5, 0, -11, 39, 7, 7 };
}

void tst_FilmGrain::firstSamplesMatchAReferenceDraw()
{
    QFETCH(int, intensity);
    QFETCH(QVector<int>, samples);
    const std::vector<int16_t> field = noiseField(300, 200, 3, intensity, 1.0);
    QVERIFY(!field.empty());
    // The 12 values are the first four samples, three channels each.
    for (int i = 0; i < samples.size(); ++i)
        QCOMPARE(int(field[i]), samples[i]);
}

void tst_FilmGrain::monoGrainsShareOneNoiseValue()
{
    // Grain 14 is expected to give mono noise and grain 4 colour noise, on an odd 97 x 61 field.
    const std::vector<int16_t> mono = noiseField(97, 61, 14, 100, 3.0);
    const std::vector<int16_t> colour = noiseField(97, 61, 4, 100, 3.0);
    bool monoEqual = true, colourEqual = true;
    for (size_t s = 0; s < mono.size(); s += 3) {
        // Mono needs all three channels equal in every sample; colour needs at least one sample
        // where they differ.
        monoEqual = monoEqual && mono[s] == mono[s + 1] && mono[s] == mono[s + 2];
        colourEqual = colourEqual && colour[s] == colour[s + 1] && colour[s] == colour[s + 2];
    }
    QVERIFY(monoEqual);
    QVERIFY(!colourEqual);
}

void tst_FilmGrain::sameSettingsGiveTheSameNoise()
{
    // Identical calls must give identical fields, while a change of grain number, or of size by
    // 0.1, must change the field.
    QCOMPARE(noiseField(203, 117, 7, 150, 4.5), noiseField(203, 117, 7, 150, 4.5));
    QVERIFY(noiseField(203, 117, 7, 150, 4.5) != noiseField(203, 117, 8, 150, 4.5));
    QVERIFY(noiseField(203, 117, 7, 150, 4.5) != noiseField(203, 117, 7, 150, 4.6));
}

void tst_FilmGrain::zoomKeepsAConstantField_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("expected");
    // A zoom just above 1 counts as none. Linear weights sum to 1024, so 40 stays 40.
    QTest::newRow("no zoom up to 1.000001") << 1.0000005 << 40;
    QTest::newRow("linear keeps the value (weights sum to 1024)") << 1.5 << 40;
    // 38 matches two cubic passes: 40 x 1022 >> 10 = 39, then 39 x 1022 >> 10 = 38.
    QTest::newRow("cubic loses a little in each pass (weights sum below 1024)") << 2.0 << 38;
}

void tst_FilmGrain::zoomKeepsAConstantField()
{
    QFETCH(double, zoom);
    QFETCH(int, expected);
    const int width = 33, height = 21;
    std::vector<int16_t> field(size_t(width) * height * 3, 40);
    FilmRandom random;
    film_random_seed(&random, 5);
    // Seeded so the call is repeatable; on a constant field only the weights can change the
    // values.
    QCOMPARE(film_zoom_noise(field.data(), width, height, zoom, &random), 0);
    for (int16_t sample : field)
        QCOMPARE(int(sample), expected);
}

void tst_FilmGrain::zoomOfTinyPicturesCropsAtLeastOneSample_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("2 x 1") << 2 << 1;
    QTest::newRow("1 x 3") << 1 << 3;
}

void tst_FilmGrain::zoomOfTinyPicturesCropsAtLeastOneSample()
{
    QFETCH(int, width);
    QFETCH(int, height);
    std::vector<int16_t> field(size_t(width) * height * 3, -12);
    FilmRandom random;
    film_random_seed(&random, 1);
    // Zoom 8 would crop 0 samples from a field this small; a crop of one sample spreads it.
    QCOMPARE(film_zoom_noise(field.data(), width, height, 8.0, &random), 0);
    // -12 x 1022 = -12264, and the arithmetic shift floors -11.98 to -12, so the constant survives
    // the cubic loss.
    for (int16_t sample : field)
        QCOMPARE(int(sample), (-12 * 1022) >> 10);
    // Zoom 0.5 would shrink the noise and is refused with -1.
    QCOMPARE(film_zoom_noise(field.data(), width, height, 0.5, &random), -1);
}

void tst_FilmGrain::intensityZeroLeavesThePicture()
{
    SyntheticStore store;
    store.setGrainGains(4, 255, 255, 255);
    store.install();
    // Zero-initialised, so grainTable.bytes starts null; film_select_grain fills it and the test
    // frees it at the end.
    FilmState state = {};
    state.grainIntensity = 0;
    state.grainSize = 2.5;
    QCOMPARE(film_select_grain(&state, 4), 0);
    // Stride 124 is one byte past 3 x 41 = 123, so each row carries a padding byte that is
    // compared too.
    const int width = 41, height = 17, stride = 124;
    std::vector<unsigned char> pixels(size_t(stride) * height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 7);
    const std::vector<unsigned char> before = pixels;
    // At intensity 0, every byte, padding included, is left as it was.
    QCOMPARE(film_grain_overlay(&state, pixels.data(), width, height, stride), 0);
    QCOMPARE(pixels, before);

    state.grainIntensity = 100;
    // The same state at intensity 100 changes the picture, so grain 4's full gains are in effect.
    QCOMPARE(film_grain_overlay(&state, pixels.data(), width, height, stride), 0);
    QVERIFY(pixels != before);
    free(state.grainTable.bytes);
    film_store_clear();
}

QTEST_APPLESS_MAIN(tst_FilmGrain)
#include "tst_filmgrain.moc"
