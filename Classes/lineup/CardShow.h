#pragma once

#include <optional>
#include <string_view>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace tavik {

struct CARDDATA;
struct CARDMAPXML;

// A whole card: figure, frame, name, stage, stars and vocation. It has no size, so its position is its centre.
// It is dressed once, and emptied when it leaves the stage.
class CCardShow : public Layer {
public:
    // The quality of the frame that bosses wear.
    static constexpr int kBossQuality = 0;

    // Null when no loaded atlas has the figure.
    static CCardShow* Create(std::string_view pictureFrame);
    static CCardShow* CreateGray(std::string_view pictureFrame);

    void setCardName(std::string_view name);
    // Hidden while the quality is the lowest.
    void setStage(int stage);
    // A profession, 0 for a boss, or a four-digit vocation code.
    void setVocational(int vocation);
    void setMaxQuality(int stars);
    void setQuality(int stars);
    void ResetFrame(int quality);
    void ResetCard(std::string_view file, bool gray);

    void setRectPos(Rect rect) { m_hitRect = rect; }
    // Whether a point of the parent lies on a rectangle of the figure's size, centred on the view.
    bool ChickPoint(Point point) const { return hits(point, 1); }
    bool ChickPointScale(Point point) const { return hits(point, m_hitScale); }

    void onExit() override;

protected:
    // Adds the figure in its place. False when the frame is missing.
    bool showPicture(std::string_view pictureFrame);

    Ref<Sprite> m_picture;
    Ref<Sprite> m_replacePicture;
    Ref<Sprite> m_frameSprite;
    Ref<Label> m_nameLabel;
    Ref<Label> m_stageLabel;
    Rect m_hitRect;
    float m_hitScale = 1;
    int m_quality = 0;

private:
    void addStars(std::string_view picture, int count, int z);
    bool hits(Point point, float scale) const;
};

// What a card view shows. Whatever is not given is left out.
struct CardFace {
    std::string_view picture{};
    std::optional<std::string_view> name{};
    int quality = 1;
    int maxQuality = 0;
    std::optional<int> vocation{};
    std::optional<int> stage{};
};

// The faces borrow the record's texts. A card of the table has no stage.
CardFace faceOf(const CARDDATA& card);
CardFace faceOf(const CARDMAPXML& card);

// A dressed view, or null when the figure is missing.
CCardShow* cardView(const CardFace& face);

}  // namespace tavik
