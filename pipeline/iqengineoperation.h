#ifndef IQENGINEOPERATION_H
#define IQENGINEOPERATION_H

// Operations the engine controller runs on its worker; the film look is the only one.
enum IQEngineOperation {
    Film = 4,
};

#endif // IQENGINEOPERATION_H
