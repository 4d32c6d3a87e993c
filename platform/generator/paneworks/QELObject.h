#pragma once
// The root of the framework's table objects: they are handed over by pointer and owned by whoever built
// the table.

class QELObject {
public:
    QELObject() = default;
    QELObject(const QELObject&) = default;
    QELObject& operator=(const QELObject&) = default;
    virtual ~QELObject() = default;
};
