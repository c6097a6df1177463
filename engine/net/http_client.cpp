/*
 * Builds the failed responses that the HTTP clients share and tells a successful answer from the
 * rest.
 */
#include "engine/net/http_client.h"

namespace engine {

HttpResponse failedExchange(std::string why) {
    HttpResponse response;
    response.isError = true;
    response.errorMessage = std::move(why);
    return response;
}

HttpResponse answerTooLarge(long status) {
    HttpResponse response = failedExchange("the answer is longer than " + std::to_string(MAX_ANSWER_BYTES) + " bytes");
    response.tooLarge = true;
    response.status = status;
    return response;
}

// The status alone is not enough: answerTooLarge(200) carries status 200 with isError set.
bool answeredOk(const HttpResponse& response) { return !response.isError && response.status == 200; }

}  // namespace engine
