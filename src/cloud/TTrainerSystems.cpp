#include "cloud/TTrainerSystems.h"

namespace TTrainerSystems {

QList<TTrainerSystem> ForRole(const QString &role)
{
    if (role == QLatin1String("Trainer")) {
        return {{QStringLiteral("trainer01.cloud.quenvar.example"), 3389},
                {QStringLiteral("trainer02.cloud.quenvar.example"), 3389},
                {QStringLiteral("trainer03.cloud.quenvar.example"), -30021},
                {QStringLiteral("trainer04.cloud.quenvar.example"), -30021},
                {QStringLiteral("trainer05.cloud.quenvar.example"), -30021}};
    }
    if (role == QLatin1String("Administrator")) {
        return {{QStringLiteral("viewer01.cloud.quenvar.example"), -30051},
                {QStringLiteral("system01.cloud.quenvar.example"), -30021},
                {QStringLiteral("system02.cloud.quenvar.example"), -30021},
                {QStringLiteral("system03.cloud.quenvar.example"), -30021},
                {QStringLiteral("system04.cloud.quenvar.example"), -30021},
                {QStringLiteral("system05.cloud.quenvar.example"), -30021},
                {QStringLiteral("system06.cloud.quenvar.example"), -30021},
                {QStringLiteral("system07.cloud.quenvar.example"), -30010},
                {QStringLiteral("system08.cloud.quenvar.example"), -30010},
                {QStringLiteral("testroom01.cloud.quenvar.example"), -30253}};
    }
    return {};
}

} // namespace TTrainerSystems
