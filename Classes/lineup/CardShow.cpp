/*
 * Puts a card view together from separate sprites and labels around its own centre. cardView is
 * the way from a record to a view: faceOf gathers the fields, Create makes the figure, and the
 * setters add frame, vocation, name, stars and stage. The setters for quality and stage share
 * m_quality, which decides whether the stage label shows. Leaving the stage empties the view.
 */
#include "lineup/CardShow.h"

#include <array>

#include "core/Ui.h"
#include "data/Records.h"
#include "engine/Log.h"
#include "engine/SystemMessage.h"
#include "tables/CardMapXML.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

// The star rows follow the captions as 21 and 22, so that full stars cover the empty ones at the
// same points.
enum Z { kFrameZ = 2, kCaptionZ = 20, kEmptyStarZ, kFullStarZ, kPictureZ = 100 };

constexpr Point kPictureAt{0, 61};

}  // namespace

CCardShow* CCardShow::Create(std::string_view pictureFrame) {
    auto* view = make<CCardShow>();
    return view->showPicture(pictureFrame) ? view : nullptr;
}

CCardShow* CCardShow::CreateGray(std::string_view pictureFrame) {
    auto* view = createNode<CCardShow>();
    view->m_picture = place(view, frameSprite(pictureFrame));
    view->setPosition(kPictureAt);
    return view->m_picture ? view : nullptr;
}

bool CCardShow::showPicture(std::string_view pictureFrame) {
    m_picture = place(this, frameSprite(pictureFrame), kPictureAt, {.z = kPictureZ});
    return m_picture;
}

void CCardShow::setCardName(std::string_view name) {
    if (!m_nameLabel) {
        m_nameLabel = place(this, label("", {.font = "Aril", .size = 25}), {0, -136}, {.z = kCaptionZ});
    }
    m_nameLabel->setString(name);
}

void CCardShow::setStage(int stage) {
    if (!m_stageLabel) {
        m_stageLabel = place(this, label("", {.font = "Aril", .size = 22}), {123, -169}, {.z = kCaptionZ});
    }
    m_stageLabel->setString(strFormat("+%d", stage));
    m_stageLabel->setVisible(m_quality != kQualityWhite);
}

void CCardShow::setVocational(int vocation) {
    constexpr std::array kIcons{"boss.png", "balance.png", "attack.png", "defense.png", "treat.png"};
    // A code keeps its profession in the thousands: 3002 gives 3, defense.png. Values from 5 to
    // 999 and codes from 5000 up end in the complaint below, with no icon.
    const int profession = vocation > 999 ? vocation / 1000 : vocation;
    if (profession < 0 || profession >= std::ssize(kIcons)) {
        const std::string complaint = strFormat("No this vocational witch id is %d", profession);
        showSystemMessage(complaint, "vocational error!");
        return logLine(complaint);
    }
    place(this, frameSprite(kIcons[static_cast<std::size_t>(profession)]), {0, -80}, {.z = kCaptionZ});
}

void CCardShow::setMaxQuality(int stars) {
    addStars("card/stars2.png", stars, kEmptyStarZ);
}

void CCardShow::setQuality(int stars) {
    m_quality = stars;
    addStars("card/stars1.png", stars, kFullStarZ);
    setShown(m_stageLabel, m_quality != kQualityWhite);
}

void CCardShow::addStars(std::string_view picture, int count, int z) {
    SpriteBatch* row = place(this, spriteBatch(picture), {}, {.z = z});
    for (int star = 0; row && star < count; ++star) {
        // Stars start at -117 and step by 45. With a quality of 3 out of 5, full ones lie at -117,
        // -72 and -27, and empty ones remain visible at 18 and 63.
        place(row, sprite(row->getTexture()), {45 * star - 117, -169});
    }
}

void CCardShow::ResetFrame(int quality) {
    removeNode(m_frameSprite);
    const std::string name = quality == kBossQuality ? "bossframe.png" : getCardFrame(quality);
    m_frameSprite = place(this, frameSprite(name), {0, -20}, {.z = kFrameZ});
}

// The first figure stays in the view, and hits still measures it, not the replacement.
void CCardShow::ResetCard(std::string_view file, bool gray) {
    removeNode(m_replacePicture);
    m_replacePicture = place(this, getCCSprite(file, {}, gray), {}, {.z = kPictureZ});
}

bool CCardShow::hits(Point point, float scale) const {
    if (!m_picture) {
        return false;
    }
    // The rectangle is centred on the view, not on the raised figure: 200 by 300 at (400, 300)
    // covers x 300 to 500 and y 150 to 450.
    const Size area = m_picture->getTextureRect().size * scale;
    return Rect(getPosition() - area.centre(), area).contains(point);
}

void CCardShow::onExit() {
    Layer::onExit();
    removeAllChildren();
    cleanup();
    // The members must not go on pointing to removed children: hits tests m_picture, and the
    // setters test the labels.
    m_picture = m_replacePicture = m_frameSprite = nullptr;
    m_nameLabel = m_stageLabel = nullptr;
}

CardFace faceOf(const CARDDATA& card) {
    return {card.pictureName, card.name, card.quality, card.maxQuality, card.vocation, card.stage};
}

CardFace faceOf(const CARDMAPXML& card) {
    return {card.pictureName, card.name, card.quality, card.maxQuality, card.vocation};
}

CCardShow* cardView(const CardFace& face) {
    CCardShow* view = CCardShow::Create(face.picture);
    if (!view) {
        return nullptr;
    }
    view->ResetFrame(face.quality);
    // The test is for presence, not value: vocation 0 is given and draws the boss icon.
    if (face.vocation) {
        view->setVocational(*face.vocation);
    }
    if (face.name) {
        view->setCardName(*face.name);
    }
    view->setMaxQuality(face.maxQuality);
    view->setQuality(face.quality);
    if (face.stage) {
        view->setStage(*face.stage);
    }
    return view;
}

}  // namespace tavik
