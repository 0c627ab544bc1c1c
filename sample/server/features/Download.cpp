// The packs, the line-up and the player update, as the client fetches them after the login and later.

#include "server/Feature.h"

namespace tavik::server {
namespace {

// Outside the login the client asks for no second page of goods, so a whole pack has to fit one.
constexpr std::size_t kSmallItemsPerPage = kPackSize;
constexpr std::size_t kLargeItemsPerPage = 24;

template <class Piece, class WriteEntry>
void replyPage(Call& call, Reply id, const Pack<Piece>& pack, std::size_t pageSize, WriteEntry writeEntry) {
    CPackage& out = call.reply(id);
    const auto page = call.page(pack, pageSize);
    for (const auto& [key, piece] : page) {
        writeEntry(out, key, piece);
    }
    out.u16(0).u8(page.last);
}

template <Reply Id, auto PackMember, std::size_t PageSize = kSmallItemsPerPage>
void sendPack(Call& call) {
    replyPage(call, Id, call.role().*PackMember, PageSize,
              [](CPackage& out, int key, const auto& piece) { write(out.u16(key), piece); });
}

void sendCards(Call& call) {
    const Role& role = call.role();
    replyPage(call, Reply::CardPack, role.cards, kLargeItemsPerPage,
              [&role](CPackage& out, int key, const Card& card) { write(out.u16(key), role, card); });
}

void sendBaseSkills(Call& call) {
    replyPage(call, Reply::BaseSkillPack, call.role().cards, kSmallItemsPerPage,
              [](CPackage& out, int /*key*/, const Card& card) { write(out.u16(card.baseSkillKey), card.baseSkill); });
}

void sendPlayerUpdate(Call& call) {
    const Role& role = call.role();
    const Summary summary = summaryOf(role);
    CPackage& out = call.reply(Reply::PlayerUpdate);
    out.u16(role.level).u32(role.exp).u32(expToNextLevel(role.level));
    out.u32(role.coins).u32(role.premium).i32(role.friendship);
    out.u8(role.stamina).u16(firstMoveValue(role)).u8(summary.mineLevel);
    out.u8(role.energy).u8(role.staminaUsesLeft).u8(role.energyUsesLeft);
    out.u8(role.vipLevel).u16(summary.vipGiftBits).u8(summary.vipPercent).i32(summary.vipAmountLeft);
    out.i32(role.prestige).i32(role.prestigeEarned);
    for (const int badge : summary.badges) {
        out.u8(badge);
    }
    out.u8(0);
}

const Feature kDownload([](Registry& on) {
    on.request(Request::SkillPack, "", sendPack<Reply::SkillPack, &Role::skills>);
    on.request(Request::EquipPack, "", sendPack<Reply::EquipPack, &Role::equipment, kLargeItemsPerPage>);
    on.request(Request::GoodsPack, "", sendPack<Reply::GoodsPack, &Role::goods>);
    on.request(Request::SoulPack, "", sendPack<Reply::SoulPack, &Role::souls>);
    on.request(Request::HolyMonsterPack, "", sendPack<Reply::HolyMonsterPack, &Role::chips>);
    on.request(Request::FragmentPack, "", sendPack<Reply::FragmentPack, &Role::fragments>);
    on.request(Request::BaseSkillPack, "", sendBaseSkills);
    on.request(Request::CardPack, "", sendCards);
    on.request(Request::Formation, "", replyFormation);
    on.request(Request::PlayerUpdate, "", sendPlayerUpdate);
    on.request(Request::DownloadEnd, "", [](Call& call) { call.reply(Reply::DownloadEnd); });
});

}  // namespace
}  // namespace tavik::server
