#pragma once

#include "engine/TableView.h"

namespace tavik {

class CEntourage;

// The strip of the six places under the line-up screen's card. It follows `CEntourage::m_iIdx`, and sets it on a tap.
class CEntourageIconList : public Layer {
public:
    explicit CEntourageIconList(CEntourage& host) : m_host(host) {}

    bool init() override;
    void update(float seconds) override;

private:
    bool isLocked(int index) const { return index >= m_iOpenCount; }
    void _createCell(Node* cell, int index);
    void _clickIcon(int index);
    void _resetSelectFrame(int index);

    CEntourage& m_host;
    int m_iOpenCount = 0;
    int m_iSelect = 0;
    Ref<TableView> m_pTableView;
    Ref<Node> m_pSelectFrame;
};

}  // namespace tavik
