// The packs, the line-up and the player update, as the client fetches them after the login and later.

#include "server/Feature.h"

namespace tavik::server {
namespace {

// Outside the login the client asks for no second page of goods, so a whole pack has to fit one.
constexpr std::size_t kSmallItemsPerPage = kPackSize;
// For cards and equipment, whose packs may take several replies: 60 cards make pages of 24, 24 and
// 12.
constexpr std::size_t kLargeItemsPerPage = 24;

// The frame that the pack replies share. writeEntry has to begin with the entry's key as a u16,
// because the 0 after the last entry stands where the next key would be. The final byte tells
// whether this was the last page.
template <class Piece, class WriteEntry>
void replyPage(Call& call, Reply id, const Pack<Piece>& pack, std::size_t pageSize, WriteEntry writeEntry) {
    CPackage& out = call.reply(id);
    const auto page = call.page(pack, pageSize);
    for (const auto& [key, piece] : page) {
        writeEntry(out, key, piece);
    }
    out.u16(0).u8(page.last);
}

// The pack is a template argument, a pointer to a member of Role, so that each instance is a plain
// handler that takes nothing but the call.
template <Reply Id, auto PackMember, std::size_t PageSize = kSmallItemsPerPage>
void sendPack(Call& call) {
    replyPage(call, Id, call.role().*PackMember, PageSize,
              [](CPackage& out, int key, const auto& piece) { write(out.u16(key), piece); });
}

// Apart from sendPack because writing a card needs its role as well.
void sendCards(Call& call) {
    const Role& role = call.role();
    replyPage(call, Reply::CardPack, role.cards, kLargeItemsPerPage,
              [&role](CPackage& out, int key, const Card& card) { write(out.u16(key), role, card); });
}

// Base skills have no pack of their own: each lies in its card, so the pages run over the cards,
// but the key sent is the skill's and not the card's.
void sendBaseSkills(Call& call) {
    replyPage(call, Reply::BaseSkillPack, call.role().cards, kSmallItemsPerPage,
              [](CPackage& out, int /*key*/, const Card& card) { write(out.u16(card.baseSkillKey), card.baseSkill); });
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
    on.request(Request::PlayerUpdate, "", replyPlayerUpdate);
    on.request(Request::DownloadEnd, "", [](Call& call) { call.reply(Reply::DownloadEnd); });
});

}  // namespace
}  // namespace tavik::server
