"""A speech server for Orca that says nothing. Orca writes every utterance
to its debug log as "SPEECH OUTPUT: '...'" before handing it to the speech
server, so the tests read speech from the log and need neither sound nor
speech-dispatcher. Orca loads it by module name, as its speechServerFactory
setting."""

from orca import debug, speechserver

# Orca 43 cuts speech short only through stop(), as on every key press;
# the log marks each, so that a test can tell an utterance that was said
# from one that was cut off as soon as it began.
STOP_LOG_LINE = "SPEECH STOP"


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def stop(self):
        debug.println(debug.LEVEL_INFO, STOP_LOG_LINE, True)
