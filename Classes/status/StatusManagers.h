// The states that have no behaviour of their own.
#pragma once

#include "Classes/status/BaseStatus.h"
#include "tarsex/tarsex_utils/Singleton.h"

// Each id yields a class of its own, and with it a separate singleton, so the aliases below never
// share an instance.
template <GBStatusID kId>
class PlainStatus : public vek::Singleton<PlainStatus<kId>, BaseStatus> {
public:
    PlainStatus() : vek::Singleton<PlainStatus, BaseStatus>(kId) {}
};

using ReloadingMgr = PlainStatus<GBS_RELOADING>;
using LoginMgr = PlainStatus<GBS_LOGIN>;
using TaleMgr = PlainStatus<GBS_STORY>;
using SpaceMgr = PlainStatus<GBS_IN_GAME>;
using ServerMgr = PlainStatus<GBS_SERVER_LIST>;
