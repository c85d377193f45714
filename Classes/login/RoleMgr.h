// The game state of choosing a role. It also asks the server to delete one.
#pragma once

#include <json/forwards.h>

#include "Classes/status/BaseStatus.h"
#include "tarsex/tarsex_utils/Singleton.h"

class RoleMgr : public vek::Singleton<RoleMgr, BaseStatus> {
public:
    RoleMgr() : Singleton(GBS_ROLE) {}

    /// Fires GBE_ROLE_DELETED with the reply, whose "delSucc" tells whether the role is gone.
    void deleteRole();

private:
    void onDeleteRole(bool ok, const Json::Value& reply);
};
