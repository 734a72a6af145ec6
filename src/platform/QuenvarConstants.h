#pragma once

// Values left to our choosing. Every host lives under the reserved .example domain, so nothing real is contacted.
namespace QuenvarConstants {

// The service's public web site; the default service addresses are built on it.
inline constexpr char ServiceBaseAddress[] = "https://cloud.quenvar.example";
// The service's domain name: user domain of bare account names and default remote desktop gateway.
inline constexpr char ServiceDomain[] = "cloud.quenvar.example";
// Fixed test machine inside the cloud used by the connection test.
inline constexpr char ConnectionTestHost[] = "rdtest.cloud.quenvar.example";

// Registry-style key path of the per-user settings.
inline constexpr char SettingsKey[] = "\\Software\\Quenvar\\QuenvarUniversityCloud";

// Web pages opened from the window.
inline constexpr char TrainingCentrePageEN[] = "https://www.learnova.example/en/training-centre";
inline constexpr char TrainingCentrePageDE[] = "https://www.learnova.example/de/schulungszentrum";
inline constexpr char TrainingCentrePageEN2[] = "https://www.learnova.example/training-centre/lang-en";
inline constexpr char LearningPortalPage[] = "https://portal.learnova.example";
inline constexpr char QuenvarUniversityPage[] = "https://www.learnova.example/quenvar-university";
inline constexpr char CloudWebSite[] = "https://www.quenvar-cloud.example";

// Report database hosts: short name first, then the fully qualified one.
inline constexpr char ReportHostShort[] = "qusql01";
inline constexpr char ReportHostQualified[] = "qusql01.corp.quenvar.example";
// The one user who sees every trainer in the feedback report (the demo's administrator has this display name).
inline constexpr char ReportAdministratorName[] = "Ada Admin";
// Beginnings of the organisation's own computer names, on which the feedback report opens.
inline constexpr char ReportComputerPrefix3[] = "qvu";
inline constexpr char ReportComputerPrefix5[] = "qvlab";
inline constexpr char ReportComputerPrefix9[] = "qvtrainer";

} // namespace QuenvarConstants
