#pragma once

#include "host/Host.h"

namespace tavik {

/// The distribution platform's own sign-in. The login scene polls the host for its outcome.
class CPlatformClassify {
public:
    static void showLoginPanel() { host().showLogin(); }
};

}  // namespace tavik
