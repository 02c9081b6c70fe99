/*
 * Splits a load into a parse task and a finishing step, and hands both to the content manager. The
 * two share one heap slot for the parsed object, and the token is checked in each.
 */
#include "zarvo/content/reader/TwoPhaseTypeReader.h"

#include "zarvo/content/IContentManager.h"

namespace zarvo::content::reader {

void TwoPhaseTypeReader::_process(const std::shared_ptr<base::command::ICommand>& token,
                                  ReadCompletion completion, Parse parse, Build build) {
    // Stays null if the load is cancelled before parsing, which `finish` treats like a failed
    // parse.
    const auto parsed = std::make_shared<Object>();
    auto task = [token, parsed, parse = std::move(parse)] {
        if (!token->isCancelled()) *parsed = parse();
    };
    // Must be taken before `completion` is moved into `finish`.
    const auto read = completion.getRead();
    auto finish = [token, parsed, nullData = _nullData, build = std::move(build),
                   completion = std::move(completion)] {
        // A cancellation after parsing drops the parsed object too.
        if (token->isCancelled() || !*parsed) return completion(nullData);
        completion(build ? build(*parsed) : *parsed);
    };
    getContentManager()->requestProcessing(std::move(task), std::move(finish), getPriority(), read);
}

}  // namespace zarvo::content::reader
