#pragma once

// Who the user is. These texts belong to the main thread.

#include "base/fixed_string.h"
#include "base/text/strings.h"

namespace zv {

// What a user may log in with: a name or a password.
using login_string = fixed_string<256>;

inline name_string account_name;
inline login_string account_password;

// Whom the last whisper was sent to.
inline name_string whisper_partner;

// What the console's "login" was given, until "remember" keeps it.
inline login_string pending_login_name;
inline login_string pending_login_password;

// Nobody, as before a login.
inline void forget_account() {
    account_name.clear();
    account_password.clear();
    whisper_partner.clear();
    pending_login_name.clear();
    pending_login_password.clear();
}

// The account's name in lower case, without its clan tag.
inline name_string get_account_name_without_clan() {
    return split_clan_name_lower(account_name).name;
}

} // namespace zv
