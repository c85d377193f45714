// The pub's candidates and recruiting them.
#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/Team.h"
#include "tarsex/tarsex_utils/Log.h"

void Player::updatePubInfo(const Json::Value& list) {
    m_partners = records::build<RecruitableAdventurer>(list);
    if (m_partners.empty()) Log::warning("Refresh success,but not have adventurers.");
}

RecruitableAdventurer* Player::getPartnerByIndex(int index) const {
    RecruitableAdventurer* candidate = records::find(m_partners, records::having("idx", index));
    if (!candidate) Log::warning("This adventurer is not exist");
    return candidate;
}

void Player::removePartnerByIndex(int index) {
    records::erase(m_partners, records::find(m_partners, records::having("idx", index)));
}

void Player::getPubInfo(int type) {
    sendCommand(this, &Player::onPubInfoCallBack, "pubInfo", {{"type", type}});
}

void Player::onPubInfoCallBack(bool ok, const Json::Value& reply) {
    // A pub that waits for its list hears of a failure too, and the next visit asks again.
    if (!ok) {
        m_pubFirstEnter = true;
        return GBEvent::instance()->fire(GBE_PUB_UPDATE_END);
    }
    if (refused(reply, "kitbagFull", "recruit20")) return;
    m_kitbag->consumeGoodsList(json::at(reply, "useItem"));
    updatePubInfo(json::at(reply, "pInfo"));
    GBEvent::instance()->fire(GBE_PUB_REPUTE_REFRESHED, reply);
    GBEvent::instance()->fire(GBE_PUB_INFO);
}

void Player::requipFastAdv() {
    sendCommand(this, &Player::onRequipFastAdv, "pubRefresh");
}

void Player::onRequipFastAdv(bool ok, const Json::Value& reply) {
    // The pub rolls made-up offers until it hears how the refresh ended, so it hears of a failure too.
    if (!ok || refused(reply, "fail", "recruit21", kFastRefreshVipLevel) ||
        refused(reply, "kitbagFull", "recruit20")) {
        return GBEvent::instance()->fire(GBE_PUB_UPDATE_END);
    }
    if (!flagSet(reply, "noSuperAvail")) {
        m_kitbag->consumeGoodsList(json::at(reply, "useItem"));
        updatePubInfo(json::at(reply, "pInfo"));
    }
    GBEvent::instance()->fire(GBE_PUB_FAST_REFRESHED, reply);
}

void Player::recruitPartner(int index) {
    // A card can be tapped again while its recruit waits behind another request, and the first recruit
    // empties the table that the second would ask for.
    if (!m_recruitsUnderWay.insert(index).second) return;
    const auto onOutcome = [this, index](bool ok, const Json::Value& reply) {
        m_recruitsUnderWay.erase(index);
        if (ok) onRecuritCallBack(reply);
    };
    sendCommand(this, OutcomeHandler(onOutcome), kRecruitCommand, {{"pIdx", index}});
}

void Player::onRecuritCallBack(const Json::Value& reply) {
    if (refused(reply, "kitbagFull", "recruit20")) return fireCommandFailed(kRecruitCommand);
    if (json::has(reply, "soul")) {
        m_kitbag->addSoulItem(reply["soul"]);
        return GBEvent::instance()->fire(GBE_TEAMMATE_RECRUITED, reply);
    }

    const int index = json::asInt(reply, "pIdx");
    const RecruitableAdventurer* candidate = getPartnerByIndex(index);
    if (!candidate) {
        return Log::warning(
            "recruit adventure successfully. but adventure is not exist in client which index is '%d'.",
            index);
    }

    const Json::Value& partner = json::at(reply, "partner");
    Teammate* recruit = currentTeam().makeTeammate(std::make_unique<Teammate>(*candidate, partner));
    m_lastRecruit = recruit;
    if (flagSet(partner, "isSuper")) {
        m_superRecruited = true;
        currentTeam().refreshTeam(json::at(reply, "pList"));
        recruit->m_isSuper = true;
    }
    removePartnerByIndex(index);
    GBEvent::instance()->fire(GBE_ADVENTURER_RECRUITED, recruit);
}
