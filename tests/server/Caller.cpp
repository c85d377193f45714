/*
 * Signs requests, fetches them with libcurl and turns the packed replies into JSON. Other game
 * requests need enter first: it takes the game server's address and the session from the login
 * reply, then the role id from the game server's reply, and gameRequest adds these by itself. One
 * counter numbers login and game requests alike.
 */
#include "tests/server/Caller.h"

#include <curl/curl.h>

#include <memory>

#include "engine/io/Files.h"
#include "protocol/BlockCodec.h"
#include "server/JsonText.h"

namespace server {
namespace {

// libcurl passes an element size of 1, so count is the number of bytes. Returning a different
// number would make it abort the transfer.
std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

Caller::Caller(std::string url)
    : loginUrl(std::move(url)),
      m_keys(protocol::TokenKeys::fromSettings(readJsonFile(engine::files::fullPath("datas/net.json")))
                 .value()) {}

std::string Caller::loginRequest(protocol::ParamMap params) {
    params["HttpID"] = std::to_string(++counter);
    if (!serverKey.empty()) params[protocol::kServerKeyParam] = serverKey;
    // The token is computed over this whole text, server key included, so all other parameters
    // must be in place by now.
    const std::string url = loginUrl + protocol::buildQuery(params);
    return url + "&token=" + std::to_string(protocol::loginToken(m_keys, url));
}

std::string Caller::gameRequest(protocol::ParamMap params) {
    // insert leaves existing keys alone, which lets a test send another session or role; a token
    // given in params is kept in the same way.
    params.insert({{"HttpID", std::to_string(++counter)}, {"sessionID", session}, {"rid", roleId}});
    if (!serverKey.empty()) params[protocol::kServerKeyParam] = serverKey;
    std::optional<int> signedWith;
    // A login is signed without a session, even though the request carries one.
    if (params["id"] != "login") signedWith = std::atoi(params["sessionID"].c_str());
    params.emplace("token", std::to_string(protocol::gameToken(m_keys, params["id"], counter, signedWith)));
    return gameUrl + protocol::buildQuery(params);
}

Json::Value Caller::get(const std::string& url) {
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);
    // A body that does not unpack gives null, just like a failed transfer.
    const auto text =
        curl_easy_perform(handle.get()) == CURLE_OK ? protocol::unpackBlock(body) : std::nullopt;
    return text ? parseJsonText(*text, "a reply") : Json::Value();
}

Json::Value Caller::enter(const std::string& account, int listIndex, const std::string& newRoleName) {
    const Json::Value list =
        askLogin({{"id", "login"}, {"account", account}, {"pfToken", "token of " + account}});
    const Json::Value& record = list["sLst"][listIndex]["server"];
    gameUrl = "http://" + record["address"].asString() + ":" + record["port"].asString() + "/g?";
    uid = list["uid"].asString();
    session = list["sid"].asString();

    const std::string type = newRoleName.empty() ? "0" : "1";
    Json::Value reply =
        askGame({{"id", "login"}, {"type", type}, {"uid", uid}, {"imgID", "2"}, {"rName", newRoleName}});
    // A reply without a rid clears the role id left by an earlier entry.
    roleId = reply.get("rid", "").asString();
    return reply;
}

}  // namespace server
