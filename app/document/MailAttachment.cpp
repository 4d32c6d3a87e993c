/*
 * Looks up a program in the PATH folders and runs it with a file as attachment, blocking the
 * caller until the program ends. Attach does no search of its own, so it expects the full path
 * that FindProgram returns, and it answers false for the empty string of a failed search.
 */
#include "MailAttachment.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace mail_attachment {

std::string FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr || name == nullptr || *name == '\0') return {};
    std::string_view folders(path);
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        // After the last colon-free part the view becomes empty, which ends the loop.
        folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
        // An empty entry would mean the current folder: not searched.
        if (folder.empty()) continue;
        std::string candidate(folder);
        candidate += '/';
        candidate += name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool Attach(const std::string& program, const std::string& file) {
    if (program.empty() || file.empty()) return false;
    std::string attach = "--attach";
    std::string programCopy = program;
    std::string fileCopy = file;
    // The argument vector takes non-const pointers and must end with null, hence the local copies.
    char* arguments[] = {programCopy.data(), attach.data(), fileCopy.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait; it is then repeated, so that the child is still
        // collected.
        if (errno != EINTR) return false;
    }
    // A program ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace mail_attachment
