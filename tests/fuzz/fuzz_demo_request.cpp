// The demo service's checks of what clients send: the request head at its entry and the evaluation body.
#include "TFuzzTarget.h"

#include "TDemoFeedbackCheck.h"
#include "TDemoRequestGate.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes refer to the fuzzer's buffer without a copy, so they are valid only during this
    // call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // Small limits, so that short inputs reach each of them.
    TDemoRequestGate::TLimits limits;
    limits.MaxRequestLine = 256;
    limits.MaxHead = 1024;
    limits.MaxBody = 4096;
    const TDemoRequestGate::TVerdict verdict = TDemoRequestGate::CheckHead(bytes, limits);
    // A passed head lies inside the input and within MaxHead, and its body length within MaxBody.
    if (verdict.kind == TDemoRequestGate::TVerdict::Pass) {
        FUZZ_CHECK(verdict.headLength > 0 && verdict.headLength <= bytes.size() &&
                   verdict.headLength <= limits.MaxHead);
        FUZZ_CHECK(verdict.bodyLength >= 0 && verdict.bodyLength <= limits.MaxBody);
    } else if (verdict.kind == TDemoRequestGate::TVerdict::Refuse) {
        // A refusal is always a 4xx status with a reason.
        FUZZ_CHECK(verdict.status >= 400 && verdict.status < 500 && !verdict.reason.isEmpty());
    } else {
        // Neither verdict is allowed only while the input is no longer than MaxHead.
        FUZZ_CHECK(bytes.size() <= limits.MaxHead);
    }
    QList<TDemoFeedbackCheck::Field> fields;
    // An empty result means the body was accepted for enrollment 47103; its first field must then
    // be EnrollmentId.
    if (TDemoFeedbackCheck::Check(bytes, {QStringLiteral("47103")}, &fields).isEmpty())
        FUZZ_CHECK(!fields.isEmpty() && fields.constFirst().first == QLatin1String("EnrollmentId"));
    return 0;
}
