/*
 * Keeps the pointer to the current host, with a plain Host behind it.
 */
#include "host/Host.h"

namespace tavik {
namespace {

Host* g_host = nullptr;

}  // namespace

Host& host() {
    static Host absent;
    return g_host ? *g_host : absent;
}

void setHost(Host* host) {
    g_host = host;
}

}  // namespace tavik
