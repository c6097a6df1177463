#include "engine/net/http_client.h"

namespace engine {

HttpResponse answerTooLarge(long status) {
    HttpResponse response;
    response.isError = true;
    response.tooLarge = true;
    response.status = status;
    response.errorMessage = "the answer is longer than " + std::to_string(MAX_ANSWER_BYTES) + " bytes";
    return response;
}

bool answeredOk(const HttpResponse& response) { return !response.isError && response.status == 200; }

}  // namespace engine
