#include "Classes/login/RoleMgr.h"

#include "Classes/GBEvent.h"
#include "Classes/network/HttpProxy.h"

void RoleMgr::deleteRole() {
    net::HttpProxy::instance()->sendUserRequest(this, &RoleMgr::onDeleteRole, {{"id", "deleteRole"}});
}

void RoleMgr::onDeleteRole(bool ok, const Json::Value& reply) {
    if (ok) GBEvent::instance()->fire(GBE_ROLE_DELETED, reply);
}
