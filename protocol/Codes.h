// The numbers by which replies report their outcome. docs/protocol.md tells when each is sent.
#pragma once

/// The "eType" of an element of a reply's "svrEvtLst".
enum SVREVT_TYPE {
    SVREVT_DATA = 0,  ///< Has no meaning of its own: the element is handled by the members that it carries.
    SVREVT_TASK_ADDED = 1,
    SVREVT_TASK_PROGRESS = 2,
    SVREVT_TIME_LIMIT = 6,
    SVREVT_REPORT = 9,
    SVREVT_NOTICE = 13,
    SVREVT_VIP_LEVEL = 16,
    SVREVT_RECHARGE = 18,
    SVREVT_CUMULATE_PAY = 19,
};

namespace protocol {

/// "ackMsgFlag". The client gives 3, 12, 13 and 14 a treatment of their own and shows any other as a number.
enum AckCode {
    ACK_OK = 0,
    ACK_WRONG_ROLE = 3,
    ACK_BAD_TOKEN = 4,
    ACK_UNKNOWN_COMMAND = 5,
    ACK_BAD_PARAMETER = 6,
    ACK_NOT_ALLOWED = 7,
    ACK_CANNOT_AFFORD = 8,
    ACK_SERVER_FAULT = 9,
    ACK_BAD_SESSION = 12,
    ACK_RETRY = 13,
    ACK_STORAGE_FAULT = 14,  ///< The saved game cannot be read or written; "file" names it.
};

/// "accState" of the login server's replies.
enum AccountState {
    ACCOUNT_OK = 0,
    ACCOUNT_WRONG_CREDENTIALS = 1,
    ACCOUNT_NAME_TAKEN = 2,
    ACCOUNT_BAD_NAME = 3,
    ACCOUNT_BAD_PASSWORD = 4,
    ACCOUNT_LOGIN_DENIED = 5,
};

/// "type" of a "login" sent to the login server. A platform login has none.
enum AccountLoginType { LOGIN_AS_GUEST = 1, LOGIN_WITH_PASSWORD = 2 };

/// "type" of "regist" and of its reply.
enum RegistType { REGIST_NEW_ACCOUNT = 0, REGIST_BIND_GUEST = 1 };

/// "type" of a "login" sent to a game server.
enum RoleLoginType { LOGIN_EXISTING_ROLE = 0, LOGIN_NEW_ROLE = 1 };

/// "roleState" of a game server's login reply.
enum RoleState { ROLE_LOGGED_IN = 0, ROLE_MISSING = 1, ROLE_REFUSED = 2 };

/// "state" of an entry of the server list.
enum ServerState { SERVER_OPEN = 0, SERVER_NEW = 1, SERVER_FULL = 2, SERVER_CLOSED = 3 };

}  // namespace protocol
