#pragma once
// The task-control object whose meta object the library makes known to Qt when it is loaded, so that
// tools and scripts find its slots and signals by name. The component itself never creates one, so the
// slots run no task.

#include <QObject>

class CQTaskControl : public QObject {
    Q_OBJECT

public:
    explicit CQTaskControl(QObject* parent = nullptr) : QObject(parent) {}

public slots:
    void Start() {}
    void StartAndWait() {}
    void RequestAbort() {}
    void AbortAndWait() {}
    void RequestSuspend() {}
    void Resume() {}
    void ResumeAndWait() {}

signals:
    void Ready();
    void Suspended();
    void Running();
};
