#!/usr/bin/env python3
"""Posts a fixed number of counter writes, spread over threads and over the
given endpoints, and prints how many were answered 200 "OK".

usage: exact_count.py COUNT THREADS URL [URL...]
"""
import http.client
import sys
import threading
import urllib.parse

BODY = "action=wk_AddAmount&table=_Stats&field=startUp&amount=1&device=Android"
HEADERS = {"Content-Type": "application/x-www-form-urlencoded"}


def post_many(url, count, answered, lock):
    parts = urllib.parse.urlsplit(url)
    connection = http.client.HTTPConnection(parts.hostname, parts.port, timeout=30)
    ok = 0
    for _ in range(count):
        connection.request("POST", parts.path, BODY, HEADERS)
        response = connection.getresponse()
        body = response.read()
        if response.status == 200 and body == b"OK":
            ok += 1
    connection.close()
    with lock:
        answered[0] += ok


def main():
    count, threads, urls = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
    answered, lock = [0], threading.Lock()
    workers = [
        threading.Thread(target=post_many,
                         args=(urls[i % len(urls)], count // threads + (i < count % threads),
                               answered, lock))
        for i in range(threads)
    ]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    print(answered[0])


if __name__ == "__main__":
    main()
