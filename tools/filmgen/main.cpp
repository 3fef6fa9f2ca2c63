// filmgen: computes the film data file from the film model and writes it.

#include "colourmath.h"
#include "filmcurve.h"
#include "filmstocks.h"
#include "filmtables.h"

#include <cstdio>
#include <cstring>

namespace {

// The solved values a port of the model can check itself against.
void printReport()
{
    // Walks profiles 1 to 28, the range makeProfileTable takes. Each line gives the stock's
    // mid-grey density, then where five sample codes come out through its green curve.
    for (int n = 1; n <= 28; ++n) {
        const filmgen::FilmStock &stock = filmgen::filmStock(n);
        const filmgen::FilmCurve curve = filmgen::filmCurve(stock);
        std::printf("profile %2d %-32s dmid %.4f  grey", n, stock.name, curve.dmid);
        // Each code goes from 8-bit sRGB to linear, back to an exposure, through the green
        // transmission of the curve, then is encoded to sRGB again and scaled to 0..255.
        for (int code : { 16, 64, 128, 192, 240 })
            std::printf(" %.2f",
                        255
                            * filmgen::srgbEncode(filmgen::transmission(
                                curve, filmgen::GREEN,
                                filmgen::unrenderExposure(filmgen::srgbDecode(code / 255.0)))));
        std::printf("\n");
    }
    // Both values are printed side by side, so the fixed beta of each contrast level can be
    // checked against one solved afresh.
    for (int level = 1; level <= 4; ++level)
        std::printf("contrast %d beta %.4f (solved %.6f)\n", level, filmgen::contrastBeta(level),
                    filmgen::solveContrastBeta(level));
}

} // namespace

int main(int argc, char **argv)
{
    // "--report" is tested before the count check, so it wins over being read as an output file
    // named "--report".
    if (argc == 2 && std::strcmp(argv[1], "--report") == 0) {
        printReport();
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT | --report\n", argv[0]);
        return 2;
    }
    // The whole file is built in memory before the output is opened, so fopen's truncation happens
    // only once the bytes exist.
    const std::vector<unsigned char> bytes = filmgen::makeFilmData();
    FILE *file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is evaluated first, so the file is closed even after a short write. A short write and
    // a failed close both end with exit code 1.
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
