#pragma once
// The error manager of the generator: one instance per process, which components touch when they start
// so that it exists before their first fault.

class __attribute__((visibility("default"))) CFaultbook {
public:
    static CFaultbook* getInstance();

    CFaultbook(const CFaultbook&) = delete;
    CFaultbook& operator=(const CFaultbook&) = delete;

private:
    CFaultbook() = default;
};
