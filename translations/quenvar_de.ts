<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>TMainCaptions</name>
    <message>
        <source>Login    </source>
        <translation>Start      </translation>
    </message>
    <message>
        <source>Home    </source>
        <translation>Start      </translation>
    </message>
    <message>
        <source>Upcoming Classes</source>
        <translation>Ihre Seminare</translation>
    </message>
    <message>
        <source>Upcoming Classes</source>
        <comment>classes page title</comment>
        <translation>Seminare</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Angemeldeter Benutzer</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Disconnect from Cloud System</source>
        <translation>Verbindung Trennen</translation>
    </message>
    <message>
        <source>Course Catalogue and More </source>
        <translation>Kurskatalog und mehr</translation>
    </message>
    <message>
        <source>To Continue, please login with your provided credentials.</source>
        <translation>Bitte geben Sie Ihre Benutzerdaten ein, die Sie per E-Mail erhalten haben.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzname:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Save Credentials and Autologin</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Login   </source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe anpassen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Connect via Remote Desktop</source>
        <translation>Via Remote Desktop verbinden</translation>
    </message>
    <message>
        <source>Connect to Video Conference</source>
        <translation>Mit der Videokonferenz verbinden</translation>
    </message>
    <message>
        <source>Connect via Webbrowser</source>
        <translation>via Webbrowser verbinden</translation>
    </message>
    <message>
        <source>Restart Quenvar University Cloud App</source>
        <translation>Neustart der Quenvar University Cloud App</translation>
    </message>
    <message>
        <source>To connect to your Quenvar University Cloud System click on &quot;Connect&quot; and select a User below &quot;Connect as...&quot; or select &quot;Connect&quot; to enter other credentials during login. Connection is only available between class start and end time.</source>
        <translation>Um sich mit Ihrem Quenvar Universtiy Cloud System zu verbinden, betätigen Sie die Schaltfläche &quot;Verbinden&quot; und wählen Sie einen Benutzer unterhalb von &quot;Verbinden als...&quot; aus. Eine Verbindung ist nur zwischen Start- und Endezeit des Seminars möglich.</translation>
    </message>
    <message>
        <source>To test the connection to the Quenvar University Cloud, please press the button &quot;Test Connection&quot;. If the connection fails, please check your internet connection and firewall rules (Remote desktop protocol must not be blocked by your company).</source>
        <translation>Zum Testen der Verbindung betätigen Sie die Schaltfläche &quot;Verbindung testen&quot;. Wenn das fehlschlägt, prüfen Sie Ihre Internetverbindung und Firewallregeln (Das Remote Desktop Protokoll darf nicht geblockt werden).</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>For Trainers and Administrators:</source>
        <translation>Für Trainer und Administratoren</translation>
    </message>
    <message>
        <source>Connect to</source>
        <translation>Verbinden mit</translation>
    </message>
    <message>
        <source>Course Evaluation</source>
        <translation>Kursevaluation</translation>
    </message>
    <message>
        <source>&amp;Connect as...</source>
        <translation>Verbinden als...</translation>
    </message>
    <message>
        <source>Connect via Remote Desktop App</source>
        <translation>Verbinden über RemotedesktopApp</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TQuenuCloudMain</name>
    <message>
        <source>Logoff %1</source>
        <translation>%1 abmelden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The log could not be saved to %1: %2</source>
        <translation>Das Protokoll konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TLoginError</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Ooops...    Login failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please verify:</source>
        <translation>Bitte überpüfen:</translation>
    </message>
    <message>
        <source>- Username and Password</source>
        <translation>- Benutzername und Kennwort</translation>
    </message>
    <message>
        <source>- Internet Connection</source>
        <translation>- Internetverbindung</translation>
    </message>
    <message>
        <source>Errorcode:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TDisconnectError</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You have been unexpectedly disconnected from your system</source>
        <translation>Die Verbindung zum System wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>Errorcode:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Please verify</source>
        <translation>Bitte überpüfen:</translation>
    </message>
    <message>
        <source>Internet Connection (a green circle must be displayed at the rigth bottom).</source>
        <translation>Internetverbindung (Rechts unten in der App muss ein grüner Kreis zu sehen sein).</translation>
    </message>
    <message>
        <source>Firewall rules (Remote Desktop Protocol must not be blocked by your company).</source>
        <translation>Firewall-Regeln (Remote Desktop Protokoll darf nicht geblockt werden).</translation>
    </message>
    <message>
        <source>Possible Solutions</source>
        <translation>Mögliche Lösungen</translation>
    </message>
    <message>
        <source>Try to reconnect to your system.</source>
        <translation>Verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>Restart the QuenvarUniversity Cloud App.</source>
        <translation>Starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Try to connect via Remote Desktop App</source>
        <translation>Versuchen Sie sich via Remote Desktop Protokoll zu verbinden.</translation>
    </message>
    <message>
        <source>Try to connect via Web Version </source>
        <translation>Versuchen Sie sich über die Webversion zu verbinden.</translation>
    </message>
    <message>
        <source>If the problem still occurs, please contact your system administrator or Quenvar University.</source>
        <translation>Oder wenden Sie sich an Ihren Systemadministrator oder an die Quenvar University.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TCloudAbout</name>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzinformation</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 Learnova. All rights reserved.</source>
        <translation>Copyright (C) 2024 Learnova. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>TQuenvarUniversityCloudLicenseDlg</name>
    <message>
        <source>License Terms for the Use of this Computer Software</source>
        <translation>Lizenzbestimmungen zur Benutzung dieser Software</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TCloudHttpRequest</name>
    <message>
        <source>The request to %1 timed out or was cancelled.</source>
        <translation>Die Anfrage an %1 wurde wegen Zeitüberschreitung oder Abbruch beendet.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than %2 MB and was not accepted.</source>
        <translation>Die Antwort von %1 ist größer als %2 MB und wurde nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>TLanguage</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
</context>
<context>
    <name>TCloudLogin</name>
    <message>
        <source>The service&apos;s answer was refused: it is nested deeper than %1 levels.</source>
        <translation>Die Antwort des Dienstes wurde abgewiesen: Sie ist tiefer als %1 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>The service&apos;s answer was refused: it declares a document type.</source>
        <translation>Die Antwort des Dienstes wurde abgewiesen: Sie enthält eine Dokumenttyp-Deklaration.</translation>
    </message>
</context>
</TS>
