-- The parameters are the user's name and the hash of the password.
INSERT INTO usermanager (objectid, userid, username, userpass, inuse, rightlevel)
VALUES (1, 'admin', ?, ?, '1', 1);

-- The next user must not be given the same id.
INSERT INTO ObjectID VALUES ('usermanager', 1);
