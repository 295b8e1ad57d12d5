#pragma once

#include <pappl/pappl.h>

#include <string>

namespace tenji {

// The logins of the server. PAPPL decides every right through two functions of its own, which
// this program replaces (the definitions are in printer_logins.cc): the right of an IPP request
// and the login of a web page that changes something. They follow access_rules.hh. The server's
// password is PAPPL's password hash, set from -o admin-password-file; PAPPL 1.3.1's own check of
// it took any password, and its cookie asked for HTTPS even where the server has none.

// Sets the password of the web pages and of IPP logins (empty: none).
void SetServerPassword(pappl_system_t* system, const std::string& password);

// Whether `password` is the one whose hash (PAPPL's "salt~hex" form) is given.
bool PasswordMatchesHash(const std::string& password, const std::string& hash);

}  // namespace tenji
