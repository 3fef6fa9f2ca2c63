// The controller's share of a film run on a 24-megapixel picture: from the request to the
// result's signal on the interface thread, against the engine's run on its own, both beside
// one memcpy of the picture on one thread.
//
//   controllerbench [repetitions]

#include "benchpicture.h"
#include "iqbgrdata.h"
#include "iqenginecontroller.h"
#include "iqengineoperation.h"
#include "iqfilmengine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void report(const char *name, double ms, double floor)
{
    std::printf("%-62s %9.1f ms %7.1f x memcpy\n", name, ms, ms / floor);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::vector<unsigned char> picture = makeBenchPicture();
    std::vector<unsigned char> out(picture.size());
    const double floor = medianCopyMilliseconds(repetitions, picture, out);

    IQEngineController controller;
    controller.setImage(benchImage(picture));
    IQFilmEngine *engine = controller.ensureEngine();
    engine->setFilmType(ColorPositive);
    engine->setProfile(7);
    engine->setContrast(1);
    engine->setSaturation(2);
    engine->setSpecial(3);
    engine->setGrain(7);

    const IQBGRData *result = nullptr;
    QEventLoop loop;
    QObject::connect(&controller, &IQEngineController::processBGRFinished,
                     [&](const IQBGRData *data, int) {
                         result = data;
                         loop.quit();
                     });
    auto request = [&] {
        controller.startOperation(Film);
        loop.exec();
    };
    request(); // the first run of a picture also makes its result buffer
    if (!result || !result->data)
        return 1;
    std::vector<unsigned char> direct(size_t(result->bytesPerLine) * result->height);

    std::printf("24 MP picture (6000 x 4000, 72 MB), whole look, median of %d runs\n\n",
                repetitions);
    report("memcpy of the picture, 1 thread", floor, floor);
    // Alternated, so that both see the same state of a noisy machine.
    std::vector<double> runs, roads;
    for (int i = 0; i < repetitions; ++i) {
        runs.push_back(milliseconds([&] {
            engine->process(direct.data(), result->width, result->height, result->bytesPerLine);
        }));
        roads.push_back(milliseconds(request));
    }
    const double run = median(runs), road = median(roads);
    report("engine run, all cores", run, floor);
    report("request to processBGRFinished through the controller", road, floor);
    report("the controller's share (difference of the medians)", road - run, floor);
    return 0;
}
