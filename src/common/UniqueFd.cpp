/*
 * Closes the held descriptor, if open, before UniqueFd takes the new one.
 */
#include "common/UniqueFd.h"

#include <unistd.h>

void UniqueFd::reset(int fd)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}
