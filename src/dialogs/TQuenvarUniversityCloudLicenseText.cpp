// The wording of the terms of use shown by the terms dialog.
#include "dialogs/TQuenvarUniversityCloudLicenseDlg.h"

#include <QStringList>

QString TQuenvarUniversityCloudLicenseDlg::LicenseText()
{
    static const char *const Lines[] = {
        "License Terms for the Use of the Quenvar University Cloud App",
        "",
        "1.\tFormation of Agreement",
        "\tThese terms form an agreement between you and Learnova, the maker of the Quenvar University Cloud App (the "
        "\"Software\").",
        "\tBy installing, starting or otherwise using the Software you accept these terms. If you do not accept them, "
        "do not install",
        "\tor use the Software and remove any copy of it from your computer.",
        "",
        "2.\tScope of License",
        "2.1\tYou receive a simple, non-exclusive and non-transferable right to use the Software for taking part in "
        "the classes of Quenvar",
        "\tUniversity for which you were registered.",
        "2.2\tYou may install the Software on the computers you personally use for the classes. Each installation "
        "serves one user at a time.",
        "2.3\tYou may not rent, lend, sell or otherwise pass on the Software, nor make it available to third parties "
        "over a network.",
        "2.4\tYou may not alter, translate, decompile or disassemble the Software, except where the law allows this "
        "without consent and",
        "\tonly as far as needed to make it work together with other programs.",
        "2.5\tCredentials, class systems and course materials reached through the Software are for your own training "
        "only; they must not",
        "\tbe shared or used for any other purpose.",
        "2.6\tThe right to use ends without notice when you break these terms. You must then delete every copy of the "
        "Software.",
        "",
        "3.\tReservation of Rights",
        "\tAll rights in the Software, its documentation and its pictures remain with Learnova and its licensors. "
        "Notices of copyright",
        "\tand trade marks must not be removed or changed. Rights not expressly granted here are reserved.",
        "",
        "4.\tDelivery of Software",
        "4.1\tThe Software is delivered as a download. Learnova may provide newer versions at any time; the Software "
        "may ask you to",
        "\tinstall a newer version before it connects to the training cloud.",
        "4.2\tThe help document is delivered together with the Software or downloaded on request.",
        "4.3\tYou are responsible for a suitable computer, operating system and internet connection, including "
        "firewall rules that let",
        "\tthe Remote Desktop Protocol pass.",
        "",
        "5.\tWarranty",
        "5.1\tLearnova will make reasonable efforts to keep the Software and the training cloud available during the "
        "times of your classes.",
        "5.2\tThe Software is provided as it is. No warranty is given that it runs without interruption or error on "
        "every computer.",
        "5.3\tReport faults as soon as you notice them, with a description that allows them to be reproduced; the "
        "log of the Software",
        "\thelps with this.",
        "5.4\tStatutory rights that cannot be excluded by agreement remain unaffected.",
        "",
        "6.\tMaintenance",
        "\tMaintenance and support are provided through Quenvar University for the duration of your classes. There "
        "is no claim to",
        "\tmaintenance beyond that time or for versions that have been replaced by newer ones.",
        "",
        "7.\tLiability",
        "7.1\tLearnova is liable without limitation for damage caused intentionally or by gross negligence, and for "
        "injury to life, body",
        "\tor health.",
        "7.2\tFor slight negligence Learnova is liable only for the breach of essential duties, limited to the damage "
        "typical and",
        "\tforeseeable when the agreement was made.",
        "7.3\tLearnova is not liable for the loss of data that you could have avoided by keeping reasonable backups.",
        "",
        "8.\tConcluding Provisions",
        "\tShould any of these terms be invalid, the others remain in force; the invalid term is replaced by one that "
        "comes closest to",
        "\tits purpose. These terms are governed by the law of the place where the licensor has its seat.",
    };
    QStringList lines;
    for (const char *line : Lines)
        lines << QString::fromUtf8(line);
    return lines.join(QLatin1Char('\n'));
}
