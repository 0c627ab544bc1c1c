/*
 * Fills a box with the icon, name, description and effect of one kind of goods, found by its id in
 * the props table.
 */
#include "cards/Describe.h"

#include "cards/GrowthUi.h"
#include "data/QualityColour.h"
#include "tables/PropsMapXML.h"
#include "widgets/ItemIcon.h"

namespace tavik {

void CCDescribe::getDataLoadUi(int goodsId) {
    const PROPSMAPXML* goods = CPropsMapXML::Get()->Find(goodsId);
    if (!goods) {
        return;
    }
    Node* box = place(this, nineSlice("ui/propertyBg.png", {475, 240}), {415, 250});
    place(box, sprite(getBoxNameBytag(goods->quality)), {80, 160});
    place(box, sprite(goodsIconPath(goodsId)), {80, 160});
    setColorBySort(place(box, leftLabel(goods->name, 27, kWhite, {100, 40}), {200, 170}), goods->quality);
    place(box, leftLabel(goods->description, 22, kCream, {300, 40}), {300, 130});
    // The text key is built from the id: goods 12 read D_EFFECT_12, so each new kind needs such a
    // text.
    place(box, leftLabel(text(strFormat("D_EFFECT_%d", goodsId)), 22, kWhite, {415, 80}), {240, 45});
}

}  // namespace tavik
