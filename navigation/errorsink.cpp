/*
 * Catches in order the program's Error, out-of-memory with a fixed text, then any other
 * std::exception by its what() text. bad_alloc must precede std::exception, which would otherwise
 * catch it.
 */
#include "navigation/errorsink.h"

#include "store/error.h"

#include <exception>

namespace kelvane {

bool runHandler(ErrorSink& sink, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const Error& error) {
        sink.showError(error.message());
    } catch (const std::bad_alloc&) {
        sink.showError(QStringLiteral("Недостаточно памяти"));
    } catch (const std::exception& error) {
        sink.showError(QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace kelvane
