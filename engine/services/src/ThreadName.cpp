/*
 * Gives the calling thread the name that debuggers and system tools show.
 */
#include "engine/ThreadName.h"

#include <pthread.h>

namespace tavik {

void nameThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

}  // namespace tavik
