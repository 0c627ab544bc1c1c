#pragma once

#include "widgets/Button.h"
#include "widgets/Modal.h"
#include "widgets/Single.h"

namespace tavik {

/// The settings panel: the two sound switches, the announcements and the gift code.
class CSysSetLayer : public CModalLayer, public Single<CSysSetLayer> {
public:
    /// Opens the panel, unless it is open.
    static CSysSetLayer* instance();

    bool init() override;
    void clearLayer() override { freeInstance(); }

    /// What pressing a switch in that state does, in a word.
    static std::string getStrByState(int state);

private:
    /// From the bottom up.
    enum class Row { Effects, Music, Platform, Announcements, GiftCode };

    void resizeList(Size view);
    void renewVisibleSize();
    void createCell(Node* cell, int index);
    CCButton* rowButton(Row row);
    /// Closes the panel, unless the tag is that of a switch on the panel itself. The rows have switches of their own.
    void turn(int senderTag);
    void loadDynamicUI(int tag);
    void readAnnouncement();
    static void showNotice();

    Ref<Node> m_rows;
};

}  // namespace tavik
