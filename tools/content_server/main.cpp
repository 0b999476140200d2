// content_server: serves a folder on 127.0.0.1 for development runs and tests.
//   content_server --root content/ [--port 8080] [--log] [--not-found /a.json] [--server-error /b.json]
//                  [--stall /c.mp4] [--truncate /d.png] [--trickle /e.json] [--refuse | --hang-connect]
// Prints "port N" once it listens, then serves until interrupted.

#include <signal.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "content_server/ContentServer.h"

int main(int argc, char** argv) {
    CLI::App app{"Static HTTP server on 127.0.0.1 with injectable faults"};
    std::string root;
    int port = 0;
    bool log = false, refuse = false, hang = false;
    std::vector<std::string> notFound, serverError, stall, truncate, trickle;
    app.add_option("--root", root, "Folder to serve")->required()->check(CLI::ExistingDirectory);
    app.add_option("--port", port, "Port (0: a free one)")->check(CLI::Range(0, 65535));
    app.add_flag("--log", log, "Print one line per request");
    app.add_option("--not-found", notFound, "Answer 404 for this path ('*': every path)");
    app.add_option("--server-error", serverError, "Answer 500 for this path");
    app.add_option("--stall", stall, "Send half the body of this path, then nothing");
    app.add_option("--truncate", truncate, "Send half the body of this path, then close");
    app.add_option("--trickle", trickle, "Send the body of this path one byte every half second");
    auto* refuseFlag = app.add_flag("--refuse", refuse, "Refuse every connection");
    app.add_flag("--hang-connect", hang, "Never complete a connection")->excludes(refuseFlag);
    CLI11_PARSE(app, argc, argv);

    // Wait for the signals on this thread; the server's threads must not take them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    using contentserver::ContentServer;
    ContentServer server(root);
    for (const auto& [paths, fault] :
         {std::pair{&notFound, ContentServer::Fault::NotFound},
          std::pair{&serverError, ContentServer::Fault::ServerError}, std::pair{&stall, ContentServer::Fault::Stall},
          std::pair{&truncate, ContentServer::Fault::Truncate}, std::pair{&trickle, ContentServer::Fault::Trickle}}) {
        for (const auto& path : *paths) server.SetFault(path, fault);
    }
    if (log) server.SetLogStream(&std::cout);
    const auto connect = refuse ? ContentServer::Connect::Refuse
                         : hang ? ContentServer::Connect::Hang
                                : ContentServer::Connect::Serve;
    if (!server.Start(port, connect)) return 1;
    std::cout << "port " << server.Port() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
