#pragma once

#include <sys/types.h>

// The system calls by which the settings file is replaced, behind one small
// interface, so that a test can make one of them fail as a given file
// system would, or look at the files at that moment.  This one passes each
// call straight to the system.
class FileCalls
{
public:
    virtual ~FileCalls() = default;

    virtual int open(const char *path, int flags, mode_t mode);
    virtual int fsync(int fd);
    virtual int rename(const char *from, const char *to);
};
