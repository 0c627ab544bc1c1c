/*
 * Runs the naming step of making a character, in two stages on one layer. The first stage shows
 * the chosen role beside a guide text and two buttons; going on removes these and builds a panel
 * with a name field, a dice button and a confirm button. The role and the name first offered come
 * from the shared draft, which is read but not written here. The per-frame update slides the panel
 * between two heights as the field's keyboard state changes.
 */
#include "login/SelectName.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "login/PilotData.h"
#include "net/Request.h"
#include "widgets/InputForm.h"

namespace tavik {
namespace {

enum class Tag { Role = 100, Guide = 101, Back = 103, Next = 104 };

constexpr int kPanelPriority = 2;
constexpr int kStepPriority = -128;
constexpr std::size_t kLongestName = 18;

}  // namespace

bool CSelectName::init() {
    // Taken before anything is built, since both stages read the draft; without one the layer
    // fails to initialise.
    m_draft = scene().sharePilotData();
    if (!m_draft) {
        return false;
    }
    Layer::init();
    animate(place(this, sprite("scene/200.jpg"), kWindowCentre, {.scale = 1.1f, .opacity = 96}), fadeTo(0.5f, 200));

    const ButtonOptions back{.caption = text("PILOT15"), .priority = kStepPriority};
    const ButtonOptions next{.caption = text("PILOT16"), .priority = kStepPriority};
    place(this, getButton(kRedButton, menuCallbackReset, back), {568, 210}, {.tag = Tag::Back});
    place(this,
          getButton(
              kGreenButton, [this] { menuCallbackNext(); }, next),
          {768, 210}, {.tag = Tag::Next});

    place(this, sprite(strFormat("role/rolebody%d.png", m_draft->GetSelect())), {220, 320}, {.z = 3, .tag = Tag::Role});
    Node* guide = place(this, sprite("guide/msgbox.png"), {660, 380}, {.z = 3, .tag = Tag::Guide});
    place(guide, label(text("PILOT13"), {.box = {330, 330}, .align = Align::Left, .colour = kCream}), {230, 40});
    scheduleUpdate();
    return true;
}

void CSelectName::onExit() {
    Layer::onExit();
    textures::drop("scene/200.jpg");
}

void CSelectName::menuCallbackReset() {
    scene().replaceSelectRole();
}

void CSelectName::menuCallbackNext() {
    // The backdrop is not among these tags, so it stays behind the name panel.
    for (const Tag tag : {Tag::Role, Tag::Guide, Tag::Back, Tag::Next}) {
        removeChildByTag(tag);
    }
    m_panel = place(this, nineSlice("ui/s9panel.png", {530, 275}), {480, 350}, {.z = 3});
    place(m_panel, label(text("PILOT14"), {.colour = kCream}), {230, 232}, {.z = 2});

    m_input = place(m_panel, CInputForm::create(), {265, 158});
    m_input->setDefaultBgText(text("NEWROLENAME"));
    m_input->setLimitNum(kLongestName);
    m_input->setFormSize({374, 80});
    m_input->setDefaultInput(m_draft->GetData().name);

    constexpr ButtonLook kDice{"ui/btn_suiji1.png", "ui/btn_suiji2.png"};
    const ButtonOptions dice{.priority = kPanelPriority};
    const ButtonOptions confirm{.caption = text("P_QUEDING"), .priority = kPanelPriority};
    place(m_panel,
          getButton(
              kDice, [this] { menuCallbackSuiJi(); }, dice),
          {416, 230.5}, {.z = 1});
    place(m_panel,
          getButton(
              kPlainButton, [this] { menuCallbackQueDing(); }, confirm),
          {270, 62}, {.z = 1});
}

void CSelectName::menuCallbackSuiJi() {
    m_input->closeIME();
    request(Request::RandomName).send();
}

void CSelectName::menuCallbackQueDing() {
    m_input->closeIME();
    statisticalData("CREATE_ROLE", "", 1);
    // The role goes first as one byte, which has room for the largest role code, 31; the name
    // follows with kNameWidth as its width.
    request(Request::CreateRole).u8(m_draft->GetSelect()).text(m_input->getText(), kNameWidth).sendAndWait();
}

void CSelectName::SetRandName(std::string_view name) {
    if (m_input) {
        m_input->setDefaultInput(name);
    }
}

void CSelectName::update(float /*seconds*/) {
    // There is no panel before the second stage, and while one slide runs no other may start, or
    // each frame would add a further one.
    if (!m_panel || m_moving) {
        return;
    }
    const bool editing = !m_input->getIsOpenIME();
    const Point target = kWindowCentre + Point{0, editing ? 200 : 0};
    if (m_panel->getPosition().y != target.y) {
        m_moving = true;
        // The flag stays set through 0.3 s of movement and 0.3 s of rest, so the target is
        // compared again about 0.6 s after a slide begins.
        m_panel->run(sequence(moveTo(0.3f, target), delay(0.3f), call([this] { _alterAnimationSwitch(); })));
    }
}

}  // namespace tavik
