#pragma once

#include "check/network_checker.h"
#include "net/http_client.h"

namespace vantrel {

/// The request that a URL check sends: its method, headers and body, read from the texts that the user typed.
HttpRequest url_request(const UrlCheck& check);

} // namespace vantrel
