/*
 * Each virtual call goes straight to the system function of the same name, returning its result
 * unchanged; a test subclass may override any of them.
 */
#include "filecalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int FileCalls::open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

int FileCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int FileCalls::rename(const char *from, const char *to)
{
    return ::rename(from, to);
}
