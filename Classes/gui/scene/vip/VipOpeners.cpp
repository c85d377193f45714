#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/vip/GiftsPreviewVIPForm.h"
#include "Classes/gui/scene/vip/GiftsVIPForm.h"
#include "Classes/gui/scene/vip/PowerVIPForm.h"
#include "Classes/gui/scene/vip/PutVIPForm.h"
#include "Classes/gui/scene/vip/RechargeForm.h"
#include "Classes/gui/scene/vip/VIPFristFrom.h"

PutVIPForm* UIFactory::showChargeForm() {
    VIPInfo& vip = *thePlayer().m_vipInfo;
    if (vip.m_notLoaded) {
        vip.sendGetVIPInfo();  // its reply comes back here
        return nullptr;
    }
    return openForm<PutVIPForm>();
}

VIPFristFrom* UIFactory::showVIPFristForm() {
    VIPInfo& vip = *thePlayer().m_vipInfo;
    if (vip.m_notLoaded) {
        vip.sendVIPFristInfo();
        return nullptr;
    }
    return openForm<VIPFristFrom>();
}

PowerVIPForm* UIFactory::showPowerVIPForm() {
    return openForm<PowerVIPForm>();
}

GiftsVIPForm* UIFactory::showGiftsVIPForm() {
    // A second list of bundles below the first would still offer the one just bought: a late answer to the
    // record, asked for twice, can lay the recharge list over the bundles, and its Bundles opens them again.
    if (GiftsVIPForm* held = heldForm<GiftsVIPForm>()) return held;
    return openForm<GiftsVIPForm>();
}

GiftsPreviewVIPForm* UIFactory::showGiftsPreviewVIPForm(const Json::Value& gifts) {
    GiftsPreviewVIPForm* form = openForm<GiftsPreviewVIPForm>();
    if (form) form->update(gifts);
    return form;
}

RechargeForm* UIFactory::showRechargeForm() {
    return openForm<RechargeForm>();
}
