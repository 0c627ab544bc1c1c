#pragma once

#include <string>

#include "net/Package.h"

namespace tavik {

/// The role that a new player is putting together.
class CPilotData {
public:
    struct Draft {
        std::string name;  ///< the server's latest proposal
        int role = 0;
    };

    void copyNamePackage(CPackage& reply) { m_draft.name = reply.text(kNameWidth); }
    const Draft& GetData() const { return m_draft; }
    void SetSelect(int role) { m_draft.role = role; }
    int GetSelect() const { return m_draft.role; }

private:
    Draft m_draft;
};

}  // namespace tavik
