#ifndef CLIBATCH_H
#define CLIBATCH_H

#include "clisettings.h"

#include <QString>
#include <QVector>

// Applies the chosen look to every input in turn. A failed input is reported on stderr and
// the others are still processed.
class CliBatch
{
public:
    explicit CliBatch(const CliSettings &settings);

    // Checks where each output goes. False, with usageError() set, when the output path
    // cannot serve these inputs at all.
    bool plan();
    QString usageError() const { return usageErrorText; }

    // Processes every planned input; 0 when all were written, 1 when any failed. Several
    // inputs are processed side by side, one per core; the output bytes are the same as one
    // by one, and the reports come in input order.
    int run();

private:
    struct Job
    {
        QString input;
        QString output;
        QString format;
        QString error; // set when the job is refused before it starts
    };
    struct Outcome
    {
        QString error; // empty when the output was written
        QString warning; // written, but without something it should carry
        bool writeFailed = false; // the error is the output's, and names it
    };

    bool planSingleFile();
    void planIntoFolder();
    Outcome processJob(const Job &job, int engineThreads) const;
    void report(int index, const Outcome &outcome) const;

    CliSettings settings;
    QVector<Job> jobs;
    QString usageErrorText;
};

#endif // CLIBATCH_H
